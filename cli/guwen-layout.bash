# bash completion for guwen-layout                         -*- shell-script -*-

_guwen_layout() {
    local cur prev words cword split
    _init_completion -s || return

    if ((cword == 1)); then
        mapfile -t COMPREPLY < <(compgen -W 'columns slant decorate traditional simplified lines picture --help --version' -- "$cur")
        return
    fi
    case $prev in
        -n | --chars-per-column)
            mapfile -t COMPREPLY < <(compgen -W '1 2 3 4 5 6 7 8 9 10 auto' -- "$cur")
            return
            ;;
        --input-encoding | --output-encoding)
            mapfile -t COMPREPLY < <(compgen -W 'utf-8 gbk' -- "$cur")
            return
            ;;
        --block-columns)
            mapfile -t COMPREPLY < <(compgen -W '2 3 4 5 6 7 8 10 12' -- "$cur")
            return
            ;;
        --scale)
            mapfile -t COMPREPLY < <(compgen -W '1 2 3 4 5 6 7 8' -- "$cur")
            return
            ;;
        -o | --output)
            _filedir png
            return
            ;;
        --separator)
            return
            ;;
    esac
    $split && return

    if [[ $cur == -* ]]; then
        local options='--input-encoding= --output-encoding= --crlf --lf --strict --help'
        case ${words[1]} in
            columns) options+=' -n --chars-per-column= --no-traditional --remove-spaces --half-width --vertical-punctuation --by-line --remove-punctuation --block-columns=' ;;
            lines) options+=' --join' ;;
            decorate) options+=' --arrow --currency --separator=' ;;
            picture) options+=' --scale= -o --output=' ;;
        esac
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        [[ ${COMPREPLY-} == *= ]] && compopt -o nospace
        return
    fi
    _filedir
} &&
    complete -F _guwen_layout guwen-layout
