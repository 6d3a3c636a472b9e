#ifndef LegacyModelSteps_h
#define LegacyModelSteps_h

// Steps of the main road on a legacy model: its elements served in place as the modeler's curves and
// surfaces.
void ShowLegacyModel();

#endif
