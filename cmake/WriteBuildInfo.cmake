# Writes the build's number, branch and commit to OUTPUT. Outside a Git checkout they are empty.
set(record "{}")

function(record_git_answer key)
    execute_process(COMMAND git ${ARGN} OUTPUT_VARIABLE answer OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    string(REPLACE "\"" "\\\"" answer "${answer}")
    string(JSON record SET "${record}" ${key} "\"${answer}\"")
    set(record "${record}" PARENT_SCOPE)
endfunction()

record_git_answer(BuildNumber rev-list --count HEAD)
record_git_answer(GitBranch rev-parse --abbrev-ref HEAD)
record_git_answer(GitCommitHash rev-parse HEAD)
file(WRITE ${OUTPUT} "${record}\n")
