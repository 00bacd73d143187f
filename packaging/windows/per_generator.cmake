# Read by cpack for each generator, after the -D settings of its command line, so that
# `cpack -D CPACK_PACKAGE_VERSION=X.Y.Z` makes the packages of that version under its name.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-setup")
elseif(CPACK_GENERATOR STREQUAL "ZIP")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-windows-x64")
endif()

# The installer's version resource takes four numbers.
string(REGEX MATCHALL "[0-9]+" version_numbers "${CPACK_PACKAGE_VERSION}")
list(APPEND version_numbers 0 0 0 0)
list(SUBLIST version_numbers 0 4 version_numbers)
list(JOIN version_numbers "." CPACK_NSIS_FOUR_PART_VERSION)
