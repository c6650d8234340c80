#!/usr/bin/env bash
# The bash completion of guwen-layout, driven as bash drives it: the words of
# a command line in, the offered completions out.
#
# Usage: completion_test.sh COMPLETION_FILE
set -uo pipefail

library=/usr/share/bash-completion/bash_completion
if [ ! -f "$library" ]; then
  echo "SKIP: bash-completion is not installed (Debian package bash-completion)"
  exit 77
fi
# shellcheck source=/dev/null
source "$library"
# shellcheck source=/dev/null
source "$1"
# Outside a real completion bash refuses compopt; what it would set (no
# space after "--name=") is not what is checked here.
compopt() { :; }

failures=0

# The command line as typed, completed at its end; bash splits it into
# words at blanks and at "=", as COMP_WORDBREAKS says.
offers() {
  COMP_LINE=$1
  COMP_POINT=${#COMP_LINE}
  local spaced=${COMP_LINE//=/ = }
  read -r -a COMP_WORDS <<<"$spaced"
  [[ $COMP_LINE == *[[:blank:]=] ]] && COMP_WORDS+=('')
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  _guwen_layout guwen-layout "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  if [ ${#COMPREPLY[@]} -gt 0 ]; then
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
  fi
}

expect() {
  local want=$1 line=$2 got
  got=$(offers "$line")
  if [ "$got" != "$want" ]; then
    echo "FAIL: '$line' offers '$got', expected '$want'" >&2
    failures=$((failures + 1))
  fi
}

expect '--help --version columns decorate lines picture simplified slant traditional ' 'guwen-layout '
expect 'decorate ' 'guwen-layout de'
expect '--half-width --help ' 'guwen-layout columns --h'
expect '--arrow ' 'guwen-layout decorate --a'
expect '' 'guwen-layout slant --half'
expect 'gbk utf-8 ' 'guwen-layout columns --input-encoding='
expect 'gbk ' 'guwen-layout traditional --output-encoding g'
expect '1 10 ' 'guwen-layout columns -n 1'
expect 'auto ' 'guwen-layout columns -n a'
expect '--vertical-punctuation ' 'guwen-layout columns --v'
expect '--block-columns= --by-line ' 'guwen-layout columns --b'
expect '--remove-punctuation --remove-spaces ' 'guwen-layout columns --rem'
expect '4 ' 'guwen-layout columns --block-columns 4'
expect '--join ' 'guwen-layout lines --j'
expect '' 'guwen-layout columns --j'
expect 'simplified slant ' 'guwen-layout s'
expect '--scale= ' 'guwen-layout picture --sc'
expect '2 ' 'guwen-layout picture --scale 2'
expect '' 'guwen-layout columns --sc'
expect '' 'guwen-layout slant --by'
expect '--chars-per-column= ' 'guwen-layout columns --chars' 

if [ "$failures" -ne 0 ]; then
  exit 1
fi
echo "completion offers what each layout takes"
