# bash completion for panelcfg-cli
_panelcfg_cli() {
    local cur prev commands
    COMPREPLY=()
    cur="${COMP_WORDS[COMP_CWORD]}"
    prev="${COMP_WORDS[COMP_CWORD-1]}"
    commands="new info check xml print diff lint csv layout plan read write events"
    case "$prev" in
        --model) COMPREPLY=($(compgen -W "7800 7400 7600 7200 generic" -- "$cur")); return ;;
        --speed) COMPREPLY=($(compgen -W "9600 19200" -- "$cur")); return ;;
        --format) COMPREPLY=($(compgen -W "text tsv" -- "$cur")); return ;;
        --what) COMPREPLY=($(compgen -W "devices zones" -- "$cur")); return ;;
        --kinds) COMPREPLY=($(compgen -W "elements zones wio wou wmi hrn hva xgn xgn300 pk ls lk blc xrm" -- "$cur")); return ;;
        --lang) COMPREPLY=($(compgen -W "polish english" -- "$cur")); return ;;
        --port)
            local ports
            ports="auto $(cd /dev 2>/dev/null && ls -d ttyS* ttyUSB* ttyACM* 2>/dev/null)"
            COMPREPLY=($(compgen -W "$ports" -- "$cur")); return ;;
        --since) COMPREPLY=($(compgen -f -X '!*.ctr' -- "$cur") $(compgen -d -- "$cur")); return ;;
        -o|--xml|--first|--last|--check) COMPREPLY=($(compgen -f -- "$cur")); return ;;
    esac
    if [ "$COMP_CWORD" -eq 1 ]; then
        COMPREPLY=($(compgen -W "$commands --help" -- "$cur"))
    elif [[ "$cur" == -* ]]; then
        COMPREPLY=($(compgen -W "--lang --model -o --kinds --all --format --strict --what --port --speed --first --last --alarms --xml --since --check --help" -- "$cur"))
    else
        COMPREPLY=($(compgen -f -X '!*.ctr' -- "$cur") $(compgen -d -- "$cur"))
    fi
}
complete -o filenames -F _panelcfg_cli panelcfg-cli
