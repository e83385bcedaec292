# Runs the mesh generator when the game folder's meshes and textures are out of date: the
# generator was rebuilt since its last run, or a file it wrote then is gone (deleted by hand,
# or a fresh game folder). Otherwise it does nothing, so it can run at every build.
#   cmake -DGENERATOR=... -DGAME_DIR=... -DMANIFEST=... -P refresh_meshes.cmake
foreach(variable GENERATOR GAME_DIR MANIFEST)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "refresh_meshes.cmake needs -D${variable}=...")
  endif()
endforeach()

set(reason "")
if(NOT EXISTS "${MANIFEST}")
  set(reason "no earlier run")
elseif("${GENERATOR}" IS_NEWER_THAN "${MANIFEST}")
  set(reason "the generator changed")
else()
  file(STRINGS "${MANIFEST}" files)
  foreach(file IN LISTS files)
    if(NOT EXISTS "${GAME_DIR}/${file}")
      set(reason "${file} is missing")
      break()
    endif()
  endforeach()
endif()

if(reason)
  message(STATUS "Generating meshes, sky box and effect textures (${reason})")
  # The old list goes first: a run that fails must not leave one behind that looks current.
  file(REMOVE "${MANIFEST}")
  execute_process(COMMAND "${GENERATOR}" "${GAME_DIR}" --manifest "${MANIFEST}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The mesh generator failed (${result})")
  endif()
endif()
