# The message classes are generated while configuring, so that every header exists before anything is compiled. A
# change to a schema or to the generator configures again.

file(GLOB schemas CONFIGURE_DEPENDS src/protocol/schema/*.schema)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${schemas} tools/generate/protocol.py)

execute_process(COMMAND ${PYTHON} tools/generate/protocol.py --out ${GENERATED}/protocol ${schemas}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)

file(GLOB generated_sources ${GENERATED}/protocol/*.cpp)
target_sources(protocol PRIVATE ${generated_sources})
