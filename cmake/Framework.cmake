# Defines `framework`: JUCE's modules, compiled once for all the targets of a build.

if(TESSILANT_JUCE_SOURCE)
    add_subdirectory(${TESSILANT_JUCE_SOURCE} juce EXCLUDE_FROM_ALL)
else()
    find_package(JUCE CONFIG REQUIRED)
endif()

add_library(framework STATIC)
target_link_libraries(framework PRIVATE juce::juce_audio_processors juce::juce_dsp)

target_compile_definitions(framework
    PRIVATE
        JUCE_STANDALONE_APPLICATION=JucePlugin_Build_Standalone # as juce_add_plugin spells it
        JUCE_VST3_CAN_REPLACE_VST2=0
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0
        JUCE_USE_FLAC=0
        JUCE_USE_OGGVORBIS=0
        JUCE_MODAL_LOOPS_PERMITTED=1 # for the tests, which run the message loop in slices
        $<$<CONFIG:Debug>:JUCE_LOG_ASSERTIONS=1> # so that an assertion fails the test that caused it
    INTERFACE
        $<TARGET_PROPERTY:framework,COMPILE_DEFINITIONS>)

target_include_directories(framework SYSTEM INTERFACE $<TARGET_PROPERTY:framework,INCLUDE_DIRECTORIES>)

if(MSVC)
    target_compile_options(framework PUBLIC /bigobj /utf-8)
elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    target_compile_options(framework PUBLIC -ffunction-sections -fdata-sections)
    target_link_options(framework INTERFACE LINKER:--gc-sections)
endif()

# MinGW links x87 versions of some mathematical functions, which nearly double the phaser's cost. An import library
# that comes before the default libraries takes them from Windows instead.
if(MINGW)
    set(definitions ${CMAKE_CURRENT_LIST_DIR}/SystemMathematics.def)
    set(import_library ${CMAKE_CURRENT_BINARY_DIR}/libSystemMathematics.a)

    add_custom_command(OUTPUT ${import_library}
        COMMAND ${CMAKE_DLLTOOL} --input-def ${definitions} --output-lib $<PATH:GET_FILENAME,${import_library}>
        DEPENDS ${definitions}
        VERBATIM)

    add_custom_target(system_mathematics DEPENDS ${import_library})
    add_dependencies(framework system_mathematics)
    target_link_libraries(framework INTERFACE ${import_library})
endif()

# Debian's JUCE has had its own copies of the image libraries taken out.
if(NOT EXISTS ${JUCE_MODULES_DIR}/juce_graphics/image_formats/pnglib)
    find_package(PNG REQUIRED)
    find_package(JPEG REQUIRED)
    target_link_libraries(framework PRIVATE PNG::PNG JPEG::JPEG)
endif()

# Defines `text_formatting`: nothing where the standard library has <format>, and {fmt} elsewhere.

include(CheckCXXSymbolExists)
check_cxx_symbol_exists(__cpp_lib_format version TESSILANT_HAS_STD_FORMAT)
add_library(text_formatting INTERFACE)

if(NOT TESSILANT_HAS_STD_FORMAT)
    find_path(FMT_INCLUDE_DIR fmt/format.h REQUIRED)
    target_include_directories(text_formatting SYSTEM INTERFACE ${FMT_INCLUDE_DIR})
    target_compile_definitions(text_formatting INTERFACE FMT_HEADER_ONLY=1)
endif()

# Marks a target as our own code: it includes from the top of the tree and compiles without warnings.
function(tessilant_own_code target)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC framework PRIVATE juce::juce_recommended_warning_flags)
    set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ${TESSILANT_DEVELOPMENT})
endfunction()
