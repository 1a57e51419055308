// The project interfaces' handles are the addresses of what they stand for.
#pragma once

#include "host/project.h"

namespace standin {

inline AEGP_LayerH HandleOf(Layer* layer) {
    return reinterpret_cast<AEGP_LayerH>(layer);
}

inline AEGP_ItemH HandleOf(Item* item) {
    return reinterpret_cast<AEGP_ItemH>(item);
}

inline AEGP_CompH HandleOf(Project* project) {
    return reinterpret_cast<AEGP_CompH>(project);
}

inline Layer& Resolve(AEGP_LayerH layer) {
    return *reinterpret_cast<Layer*>(layer);
}

inline Item& Resolve(AEGP_ItemH item) {
    return *reinterpret_cast<Item*>(item);
}

inline Project& Resolve(AEGP_CompH comp) {
    return *reinterpret_cast<Project*>(comp);
}

}  // namespace standin
