# The page's script: the files of this folder, each one job, linked in this order after the
# one the build writes from PageConstants.def (the numbers both sides exchange) and Page.css
# (the style sheet). A name of a group that the list does not hold fails the build, so that a
# number changed or dropped on one side cannot go unseen by the other.
set(TAVORIN_WEB_SCRIPT_DIR ${CMAKE_CURRENT_LIST_DIR})
set(TAVORIN_WEB_SCRIPTS
    ${TAVORIN_WEB_SCRIPT_DIR}/Page.js
    ${TAVORIN_WEB_SCRIPT_DIR}/Input.js
    ${TAVORIN_WEB_SCRIPT_DIR}/Controls.js
    ${TAVORIN_WEB_SCRIPT_DIR}/Lists.js
    ${TAVORIN_WEB_SCRIPT_DIR}/MessageBox.js
    ${TAVORIN_WEB_SCRIPT_DIR}/Findings.js
    ${TAVORIN_WEB_SCRIPT_DIR}/Exports.js)
set(TAVORIN_WEB_CONSTANTS_LIST ${TAVORIN_WEB_SCRIPT_DIR}/../PageConstants.def)
set(TAVORIN_WEB_STYLE ${TAVORIN_WEB_SCRIPT_DIR}/Page.css)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${TAVORIN_WEB_SCRIPTS} ${TAVORIN_WEB_CONSTANTS_LIST} ${TAVORIN_WEB_STYLE})

# The list: one object per group, members in the list's order.
file(STRINGS ${TAVORIN_WEB_CONSTANTS_LIST} lines REGEX "^PAGE_[A-Z]+\\(")
set(groups "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^PAGE_([A-Z]+)\\(([A-Za-z0-9]+), *([^)]+)\\)$")
        message(FATAL_ERROR "PageConstants.def: cannot read '${line}'")
    endif()
    set(member ${CMAKE_MATCH_2})
    set(value ${CMAKE_MATCH_3})
    # EVENT -> Event
    string(SUBSTRING ${CMAKE_MATCH_1} 0 1 head)
    string(SUBSTRING ${CMAKE_MATCH_1} 1 -1 tail)
    string(TOLOWER ${tail} tail)
    set(group ${head}${tail})
    if(NOT group IN_LIST groups)
        list(APPEND groups ${group})
        set(members_${group} "")
    endif()
    list(APPEND members_${group} ${member})
    string(APPEND js_${group} "${member}: ${value}, ")
endforeach()
set(objects "")
foreach(group IN LISTS groups)
    string(REGEX REPLACE ", $" "" body "${js_${group}}")
    string(APPEND objects "    ${group}: {${body}},\n")
endforeach()

# Every Page.Group.Member the script names is in the list.
foreach(script IN LISTS TAVORIN_WEB_SCRIPTS)
    file(READ ${script} text)
    string(REGEX MATCHALL "Page\\.[A-Z][a-z]+\\.[A-Za-z0-9]+" uses "${text}")
    list(REMOVE_DUPLICATES uses)
    foreach(use IN LISTS uses)
        string(REGEX MATCH "^Page\\.([A-Za-z]+)\\.([A-Za-z0-9]+)$" ignored ${use})
        if(NOT CMAKE_MATCH_1 IN_LIST groups OR NOT CMAKE_MATCH_2 IN_LIST members_${CMAKE_MATCH_1})
            message(FATAL_ERROR "${script}: ${use} is not in PageConstants.def")
        endif()
    endforeach()
endforeach()

# The style sheet as one line: no comments, no line breaks.
file(READ ${TAVORIN_WEB_STYLE} css)
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" css "${css}")
string(REGEX REPLACE "\n" "" css "${css}")
string(REPLACE "\\" "\\\\" css "${css}")
string(REPLACE "'" "\\'" css "${css}")

set(TAVORIN_WEB_CONSTANTS_SCRIPT ${CMAKE_CURRENT_BINARY_DIR}/PageConstants.js)
file(CONFIGURE OUTPUT ${TAVORIN_WEB_CONSTANTS_SCRIPT} @ONLY CONTENT
"// Written by the build from platform/web/PageConstants.def and script/Page.css: edit those.
mergeInto(LibraryManager.library, {
  $Page: {
@objects@    css: '@css@'
  }
});
")
set(TAVORIN_WEB_LIBRARIES ${TAVORIN_WEB_CONSTANTS_SCRIPT} ${TAVORIN_WEB_SCRIPTS})
