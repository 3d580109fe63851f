# The layers of the program as a property of the build.
#
# Core libraries compile against a generated include tree that holds links to
# the core headers only (src/NAME/*.hpp of the core folders): a core source or
# header that includes a platform, widget or screen header fails to compile.
# Screen libraries, the widgets, the platform and the program see all of src/.
# Every library's dependencies are recorded, and hx_check_no_cycles() stops
# the configuration when one depends on itself through others.

set(HX_CORE_FOLDERS common time ephemeris magnetic atlas printing shell crescent hijri scan
    summary sky lunar eclipses program cli web)
set(HX_CORE_INCLUDE ${CMAKE_BINARY_DIR}/core_include)

# The core header tree, rebuilt at every configuration (a new header is
# picked up because the globs are CONFIGURE_DEPENDS).
file(REMOVE_RECURSE ${HX_CORE_INCLUDE})
foreach(folder IN LISTS HX_CORE_FOLDERS)
  file(GLOB headers CONFIGURE_DEPENDS ${HX_SRC}/${folder}/*.hpp ${HX_SRC}/${folder}/*.inc)
  foreach(header IN LISTS headers)
    get_filename_component(leaf ${header} NAME)
    file(MAKE_DIRECTORY ${HX_CORE_INCLUDE}/${folder})
    file(CREATE_LINK ${header} ${HX_CORE_INCLUDE}/${folder}/${leaf} SYMBOLIC)
  endforeach()
endforeach()

# Floating point identical on every thread and machine: anything linking the
# core inherits these.
add_library(hx_core_options INTERFACE)
target_compile_options(hx_core_options INTERFACE -ffp-contract=off -fno-fast-math)

set_property(GLOBAL PROPERTY HX_LIBRARIES "")

function(hx_record_deps target)
  set_property(GLOBAL APPEND PROPERTY HX_LIBRARIES ${target})
  set(deps "")
  foreach(d IN LISTS ARGN)
    if(d MATCHES "^hx_")
      list(APPEND deps ${d})
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY HX_DEPS_${target} "${deps}")
endfunction()

# A core library: include path limited to the core header tree.
function(hx_core_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${HX_CORE_INCLUDE})
    target_link_libraries(${target} INTERFACE hx_core_options ${ARG_DEPS})
  else()
    add_library(${target} STATIC ${ARG_SOURCES})
    # The core sources see the core tree only; what links them sees it too.
    target_include_directories(${target} PRIVATE ${HX_CORE_INCLUDE} INTERFACE ${HX_CORE_INCLUDE})
    set_target_properties(${target} PROPERTIES INCLUDE_DIRECTORIES ${HX_CORE_INCLUDE})
    target_link_libraries(${target} PUBLIC hx_core_options ${ARG_DEPS})
  endif()
endfunction()

function(hx_core name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${HX_SRC}/${name}/*.cpp)
  hx_core_library(hx_${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  hx_record_deps(hx_${name} ${ARG_DEPS})
  set(HX_ALL_LIBS ${HX_ALL_LIBS} hx_${name} PARENT_SCOPE)
endfunction()

function(hx_widgets)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${HX_SRC}/tui/*.cpp)
  add_library(hx_tui STATIC ${sources})
  target_include_directories(hx_tui PUBLIC ${HX_SRC})
  target_link_libraries(hx_tui PUBLIC hx_platform ${ARG_DEPS})
  hx_record_deps(hx_tui hx_platform ${ARG_DEPS})
  set(HX_ALL_LIBS ${HX_ALL_LIBS} hx_tui PARENT_SCOPE)
endfunction()

function(hx_ui name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${HX_SRC}/${name}/ui/*.cpp)
  if(NOT sources)
    add_library(hx_${name}_ui INTERFACE)
    target_link_libraries(hx_${name}_ui INTERFACE hx_${name} hx_platform ${ARG_DEPS})
  else()
    add_library(hx_${name}_ui STATIC ${sources})
    target_include_directories(hx_${name}_ui PUBLIC ${HX_SRC})
    target_link_libraries(hx_${name}_ui PUBLIC hx_${name} hx_platform ${ARG_DEPS})
  endif()
  hx_record_deps(hx_${name}_ui hx_${name} hx_platform ${ARG_DEPS})
  set(HX_ALL_LIBS ${HX_ALL_LIBS} hx_${name}_ui PARENT_SCOPE)
endfunction()

# Depth-first search over the recorded dependencies.
function(hx_visit target path)
  get_property(done GLOBAL PROPERTY HX_DONE_${target})
  if(done)
    return()
  endif()
  list(FIND path ${target} at)
  if(NOT at EQUAL -1)
    list(SUBLIST path ${at} -1 loop)
    list(JOIN loop " -> " text)
    message(FATAL_ERROR "library cycle: ${text} -> ${target}")
  endif()
  list(APPEND path ${target})
  get_property(deps GLOBAL PROPERTY HX_DEPS_${target})
  foreach(d IN LISTS deps)
    hx_visit(${d} "${path}")
  endforeach()
  set_property(GLOBAL PROPERTY HX_DONE_${target} TRUE)
endfunction()

function(hx_check_no_cycles)
  get_property(libraries GLOBAL PROPERTY HX_LIBRARIES)
  foreach(l IN LISTS libraries)
    hx_visit(${l} "")
  endforeach()
endfunction()
