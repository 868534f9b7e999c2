# Writes each translation's own name for its language (the message "Langname" of the context
# "Language"), one "<code><tab><name>" line per translation in the order of the file names, so
# that the program lists the languages without reading every translation at start.
#     cmake -DOUTPUT=<file> "-DTS_FILES=<file>;<file>..." -P LanguageNames.cmake
cmake_minimum_required(VERSION 3.18)
set(files ${TS_FILES})
list(SORT files)
set(text "")
foreach(ts IN LISTS files)
    get_filename_component(base "${ts}" NAME_WE)
    string(REGEX REPLACE "^[^_]*_" "" code "${base}")
    file(READ "${ts}" content)
    set(name "")
    string(FIND "${content}" "<name>Language</name>" context)
    if(context GREATER -1)
        string(SUBSTRING "${content}" ${context} -1 content)
        string(FIND "${content}" "</context>" end)
        string(SUBSTRING "${content}" 0 ${end} content)
        # The translation of the message whose source is "Langname"; lrelease keeps unfinished
        # ones too, but not those of vanished or obsolete messages.
        if(content MATCHES "<source>Langname</source>[^<]*(<[^t/][^>]*>[^<]*)*<translation( type=\"(unfinished)\")?>([^<]*)</translation>")
            set(name "${CMAKE_MATCH_4}")
        endif()
    endif()
    string(REPLACE "&lt;" "<" name "${name}")
    string(REPLACE "&gt;" ">" name "${name}")
    string(REPLACE "&quot;" "\"" name "${name}")
    string(REPLACE "&apos;" "'" name "${name}")
    string(REPLACE "&amp;" "&" name "${name}")
    string(APPEND text "${code}\t${name}\n")
endforeach()
file(WRITE "${OUTPUT}.new" "${text}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
