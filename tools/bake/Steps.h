// The steps of baking. Each reads its own folder of resources/ and adds files to the plan.
#pragma once

#include "bake/Expander.h"
#include "bake/Plan.h"

namespace bake {

void planFonts(Plan& plan);
void planCopies(Plan& plan);
void planTables(Plan& plan);
void planLanguage(Plan& plan);
void planArt(Plan& plan);
void planSkeletons(Plan& plan);
void planSounds(Plan& plan);

inline constexpr void (*kSteps[])(Plan&) = {planFonts, planCopies,    planTables, planLanguage,
                                            planArt,   planSkeletons, planSounds};

// Adds the files of an expanded <sheet>, <picture> or <video>.
void planArtProduct(Plan& plan, const Element& product);

// An expander that knows the variables and templates under `folder`/shared.
Expander sharedLibrary(Plan& plan, const Path& folder);

// Expands each source of a folder with its shared library, and visits the top-level elements.
void forEachProduct(Plan& plan, const Path& folder,
                    const std::function<void(const Element&)>& visit);

}  // namespace bake
