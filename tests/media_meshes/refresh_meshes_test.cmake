# The build's mesh step regenerates a mesh deleted from the game folder and otherwise leaves
# the folder alone. Runs refresh_meshes.cmake on a scratch game folder three times: fresh,
# again with nothing changed, and after one mesh was deleted.
# Usage: cmake -DGENERATOR=… -DSCRIPT=…/refresh_meshes.cmake -DSCRATCH=<dir> -P this
file(REMOVE_RECURSE "${SCRATCH}")
set(manifest "${SCRATCH}/meshes.list")

function(refresh expect_run)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -DGENERATOR=${GENERATOR} -DGAME_DIR=${SCRATCH}/game -DMANIFEST=${manifest}
      -P "${SCRIPT}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "mesh step failed: ${output}")
  endif()
  string(FIND "${output}" "Generating meshes" at)
  if(expect_run AND at EQUAL -1)
    message(FATAL_ERROR "the mesh step should have run the generator: ${output}")
  elseif(NOT expect_run AND NOT at EQUAL -1)
    message(FATAL_ERROR "the mesh step ran the generator with nothing out of date: ${output}")
  endif()
endfunction()

refresh(TRUE)
file(STRINGS "${manifest}" files)
list(LENGTH files count)
if(count LESS 2)
  message(FATAL_ERROR "the manifest lists ${count} files")
endif()
foreach(file IN LISTS files)
  if(NOT EXISTS "${SCRATCH}/game/${file}")
    message(FATAL_ERROR "the manifest lists ${file}, which was not written")
  endif()
endforeach()

refresh(FALSE)

list(GET files 0 victim)
file(REMOVE "${SCRATCH}/game/${victim}")
refresh(TRUE)
if(NOT EXISTS "${SCRATCH}/game/${victim}")
  message(FATAL_ERROR "${victim} was deleted and not made again")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
message(STATUS "a deleted ${victim} is made again, and nothing is redone when all ${count} files are there")
