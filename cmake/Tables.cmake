# A row type for each sheet of content/tables, as "tables/NAME.h". The generator leaves a header alone unless its
# columns changed, and the build tool then compiles nothing for it.

file(GLOB sheets CONFIGURE_DEPENDS content/tables/*/*.sheet)
file(GLOB generator tools/tables/*.py)
list(TRANSFORM sheets REPLACE "^.*/(.*)\\.sheet$" "${GENERATED}/tables/\\1.h" OUTPUT_VARIABLE row_types)

add_custom_command(OUTPUT ${GENERATED}/tables/stamp BYPRODUCTS ${row_types}
    COMMAND ${PYTHON} -B -m tables.row_types ${GENERATED}/tables
    COMMAND ${CMAKE_COMMAND} -E touch ${GENERATED}/tables/stamp
    DEPENDS ${sheets} ${generator}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tools
    COMMENT "Generating the row types")
add_custom_target(row_types DEPENDS ${GENERATED}/tables/stamp)
add_dependencies(config row_types)
