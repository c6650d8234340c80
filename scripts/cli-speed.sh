#!/usr/bin/env bash
# Times guwen-layout's whole pipeline (read, decode, layout, encode, write)
# with hyperfine on 1 MiB and 16 MiB of Chinese UTF-8 text, beside the
# decode/encode floor (iconv to code page 936 and back) and OpenCC's
# simplified-to-traditional conversion, and prints the medians and ratios.
# Goals: columns within 2x the iconv round trip, traditional at least 20x
# faster than opencc. RUNS=N sets hyperfine's runs per command (default 10).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build-speed -DCMAKE_BUILD_TYPE=Release \
  -DGUWEN_BUILD_UI=OFF -DGUWEN_BUILD_TESTS=OFF -DGUWEN_BUILD_BENCH=OFF >/dev/null
cmake --build build-speed -j"$(nproc)" --target guwen-layout
program=$(pwd)/build-speed/cli/guwen-layout
data=$(pwd)/build-speed/speed
mkdir -p "$data"

# The benchmarks' prose (bench/bench_text.cpp), in UTF-8 with LF lines,
# repeated to the size and cut at a character boundary.
python3 - "$data" <<'PY'
import sys
prose = "白日依山尽，黄河入海流。欲穷千里目，更上一层楼。简体中文 Qt 6 国家发展“书法”，为人民服务\n"
for name, size in (("1MiB", 1 << 20), ("16MiB", 16 << 20)):
    text = (prose * (size // len(prose.encode()) + 1)).encode()[:size]
    text = text.decode("utf-8", errors="ignore").encode()
    open(f"{sys.argv[1]}/chinese-{name}.txt", "wb").write(text)
PY

runs=${RUNS:-10}
for size in 1MiB 16MiB; do
  file=$data/chinese-$size.txt
  hyperfine --warmup 2 --runs "$runs" --export-json "$data/$size.json" \
    -n iconv-round-trip "iconv -f UTF-8 -t GBK '$file' | iconv -f GBK -t UTF-8" \
    -n columns "'$program' columns '$file'" \
    -n decorate "'$program' decorate '$file'" \
    -n traditional "'$program' traditional '$file'" \
    -n opencc-s2t "opencc -c s2t.json -i '$file'" >/dev/null
done

python3 - "$data" <<'PY'
import json, os, sys
# Wall-clock medians decide the goals; CPU time (user + system, mean) is
# shown beside them because it suffers less when the machine is busy.
print(f"{'size':>6} {'':>5} {'iconv rt':>9} {'columns':>9} {'decorate':>9} {'trad.':>9} {'opencc':>9}"
      f" {'columns/iconv':>14} {'opencc/trad.':>13}")
for size in ("1MiB", "16MiB"):
    results = {r["command"]: r for r in json.load(open(f"{sys.argv[1]}/{size}.json"))["results"]}
    for label, value in (("wall", lambda r: r["median"]),
                         ("cpu", lambda r: r["user"] + r["system"])):
        ms = {name: value(r) * 1000 for name, r in results.items()}
        floor, columns = ms["iconv-round-trip"], ms["columns"]
        trad, opencc = ms["traditional"], ms["opencc-s2t"]
        print(f"{size:>6} {label:>5} {floor:7.1f}ms {columns:7.1f}ms {ms['decorate']:7.1f}ms "
              f"{trad:7.1f}ms {opencc:7.1f}ms {columns / floor:13.2f}x {opencc / trad:12.1f}x")
print("goals: columns/iconv <= 2x, opencc/traditional >= 20x; load average %.1f %.1f %.1f"
      % os.getloadavg())
PY
