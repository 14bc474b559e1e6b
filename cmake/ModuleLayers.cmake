# The layers of the module, lowest first. Code of a layer includes only what
# lies below it and its own folder: toolkit < data < the families (each
# folder of components/, none including another) < supports < entity.
set(VELMORA_MODULE_LAYERS toolkit data components supports entity)

# The folders of a layer under ROOT: components/ holds one folder per
# family, every other layer is its own folder.
function(velmora_layer_dirs root layer out)
  if(layer STREQUAL "components")
    file(GLOB children LIST_DIRECTORIES true ${root}/components/*)
    set(dirs "")
    foreach(child ${children})
      if(IS_DIRECTORY ${child})
        file(RELATIVE_PATH rel ${root} ${child})
        list(APPEND dirs ${rel})
      endif()
    endforeach()
    list(SORT dirs)
    set(${out} ${dirs} PARENT_SCOPE)
  elseif(IS_DIRECTORY ${root}/${layer})
    set(${out} ${layer} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()
