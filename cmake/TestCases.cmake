# Run by CTest as it starts, once for each test program (see suite_test in Targets.cmake): adds each case of the
# program as a test of its own, which runs in a process of its own. The cases are listed anew once the program, this
# file or the settings have changed. Given: program, prefix, cases (the list made here), working, skipped_exit.
#
# A case counts as skipped by its exit code alone: a test program ends with `skipped_exit` where every case that ran
# skipped itself and none failed, and a sanitizer that reports, also at the program's end, ends it with a code of its
# own. gtest's skip marker in the output would count a case as skipped whatever else it printed, a report too. A
# report of a program that the case started fails it where the case shows that program's output, unless the case
# then skips: CTest lets the skip code win over a failing pattern.

if(NOT EXISTS "${program}")
    get_filename_component(target "${program}" NAME)
    add_test("${target}_NOT_BUILT" "${target}_NOT_BUILT")
    return()
endif()

if(NOT EXISTS "${cases}" OR "${program}" IS_NEWER_THAN "${cases}" OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${cases}"
   OR "${CMAKE_PARENT_LIST_FILE}" IS_NEWER_THAN "${cases}")
    execute_process(COMMAND "${program}" --gtest_list_tests OUTPUT_VARIABLE listed ERROR_VARIABLE errors
                    RESULT_VARIABLE result TIMEOUT 120)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${program} did not list its cases (${result}):\n${listed}${errors}")
    endif()
    # The notes of parameterised cases hold any text, brackets and semicolons too; names never do.
    string(REGEX REPLACE "  #[^\n]*" "" listed "${listed}")
    string(REPLACE "\n" ";" lines "${listed}")
    set(report "(Address|Leak|Thread|UndefinedBehavior)Sanitizer: |: runtime error: ")
    set(script "")
    set(suite "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^([^ ]+\\.)$")
            set(suite "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^  ([^ ]+)$")
            set(case "${suite}${CMAKE_MATCH_1}")
            # gtest keeps a case whose suite or name begins with its DISABLED_ prefix out of a run, and a filtered
            # run of it alone would pass with nothing run: CTest lists such a case as disabled and never starts it.
            set(disabled FALSE)
            if(case MATCHES "(^|\\.)DISABLED_")
                set(disabled TRUE)
            endif()
            string(APPEND script "add_test([==[${prefix}${case}]==] [==[${program}]==] [==[--gtest_filter=${case}]==] "
                   "--gtest_also_run_disabled_tests)\n"
                   "set_tests_properties([==[${prefix}${case}]==] PROPERTIES WORKING_DIRECTORY [==[${working}]==] "
                   "TIMEOUT 240 SKIP_RETURN_CODE ${skipped_exit} FAIL_REGULAR_EXPRESSION [==[${report}]==] "
                   "DISABLED ${disabled})\n")
        endif()
    endforeach()
    file(WRITE "${cases}" "${script}")
endif()
include("${cases}")
