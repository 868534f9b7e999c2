# Renders a theme's style sheet from the common template:
#   cmake -DTEMPLATE=<style.css.in> -DPALETTE=<palette.ini> -DTHEME=<name> -DOUTPUT=<style.css>
#         -P renderstylesheet.cmake
# Every @Name@ of the template is replaced by the key Name of the [style] group of the palette file,
# and @Theme@ by the theme's name (its folder, which the sheet's picture URLs name). A field
# without a value stops the build: the sheet would still load, only the widgets would lack colours.

cmake_minimum_required(VERSION 3.18)

foreach(argument TEMPLATE PALETTE THEME OUTPUT)
    if(NOT DEFINED ${argument} OR "${${argument}}" STREQUAL "")
        message(FATAL_ERROR "renderstylesheet.cmake: needs -D${argument}=<value>")
    endif()
endforeach()

file(READ "${TEMPLATE}" sheet)
file(READ "${PALETTE}" palette)

# The palette file is read the way QSettings reads INI files: ";" starts a comment, "[group]" starts
# a group, and the key and value of "key=value" lines are trimmed. The lines are cut by hand rather
# than as a CMake list, which would treat ";" and "[...]" of the file as list syntax.
string(REGEX REPLACE ";[^\n]*" "" palette "${palette}")
string(REPLACE "\r" "" palette "${palette}")
set(group "")
while(NOT palette STREQUAL "")
    string(FIND "${palette}" "\n" end)
    if(end EQUAL -1)
        set(line "${palette}")
        set(palette "")
    else()
        string(SUBSTRING "${palette}" 0 ${end} line)
        math(EXPR end "${end} + 1")
        string(SUBSTRING "${palette}" ${end} -1 palette)
    endif()
    string(STRIP "${line}" line)
    if(line MATCHES "^\\[(.*)\\]$")
        string(STRIP "${CMAKE_MATCH_1}" group)
    elseif(group STREQUAL "style" AND line MATCHES "^([^=]+)=(.*)$")
        string(STRIP "${CMAKE_MATCH_1}" key)
        string(STRIP "${CMAKE_MATCH_2}" value)
        set("style_value_${key}" "${value}")
    endif()
endwhile()

if(DEFINED style_value_Theme)
    message(FATAL_ERROR "${PALETTE}: [style] may not set Theme; it is the theme folder's name")
endif()
set(style_value_Theme "${THEME}")

# The number of the line of text that holds the character at offset.
function(line_at text offset result)
    string(SUBSTRING "${text}" 0 ${offset} before)
    string(REGEX MATCHALL "\n" newlines "${before}")
    list(LENGTH newlines count)
    math(EXPR count "${count} + 1")
    set(${result} ${count} PARENT_SCOPE)
endfunction()

# An "@" outside a well-formed field would reach the sheet as it is, where Qt cannot read the
# declaration that holds it. (Fields hold no line break: taking them out keeps the line
# numbers.)
string(REGEX REPLACE "@[A-Za-z][A-Za-z0-9_]*@" "" stripped "${sheet}")
string(FIND "${stripped}" "@" stray)
if(NOT stray EQUAL -1)
    line_at("${stripped}" ${stray} line_number)
    message(FATAL_ERROR "${TEMPLATE}:${line_number}: an \"@\" that starts no @Name@ field "
                        "(Name: letters, digits and \"_\", starting with a letter)")
endif()

string(REGEX MATCHALL "@[A-Za-z][A-Za-z0-9_]*@" fields "${sheet}")
list(REMOVE_DUPLICATES fields)
set(missing "")
foreach(field IN LISTS fields)
    string(REGEX REPLACE "^@(.*)@$" "\\1" name "${field}")
    if(NOT DEFINED "style_value_${name}" OR "${style_value_${name}}" STREQUAL "")
        string(FIND "${sheet}" "${field}" first)
        line_at("${sheet}" ${first} line_number)
        string(APPEND missing "\n  ${TEMPLATE}:${line_number}: ${field}")
    endif()
endforeach()
if(missing)
    message(FATAL_ERROR "${PALETTE}: the [style] group gives no value for these fields of "
                        "the style sheet template:${missing}")
endif()

foreach(field IN LISTS fields)
    string(REGEX REPLACE "^@(.*)@$" "\\1" name "${field}")
    string(REPLACE "${field}" "${style_value_${name}}" sheet "${sheet}")
endforeach()

file(WRITE "${OUTPUT}" "${sheet}")
