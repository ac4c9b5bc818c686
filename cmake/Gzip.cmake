# cmake -DIN=FILE -DOUT=FILE.gz -P Gzip.cmake: compresses FILE as Debian
# packages want their manual pages and changelogs, at the best ratio and
# without a name or a time stamp in the header, so a rebuild gives the same
# bytes.

# The folder is made here: only some generators make a command's output folder.
get_filename_component(folder "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND gzip -9 -n -c "${IN}" OUTPUT_FILE "${OUT}" RESULT_VARIABLE failed)
if(failed)
    file(REMOVE "${OUT}")
    message(FATAL_ERROR "gzip ${IN}: ${failed}")
endif()
