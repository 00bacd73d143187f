# install_gzipped(SOURCE DESTINATION): installs SOURCE as SOURCE's name plus .gz into
# DESTINATION, compressed as Debian wants it: the most, and without a time stamp, so that two
# builds of the same source give the same file.
function(install_gzipped source destination)
    get_filename_component(name ${source} NAME)
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND sh -c "gzip -9n -c \"$0\" >\"$1\"" ${source} ${compressed}
        DEPENDS ${source}
        VERBATIM)
    add_custom_target(gzip_${name} ALL DEPENDS ${compressed})
    install(FILES ${compressed} DESTINATION ${destination})
endfunction()
