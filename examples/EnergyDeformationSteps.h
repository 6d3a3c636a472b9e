#ifndef EnergyDeformationSteps_h
#define EnergyDeformationSteps_h

class KORNurbsSurface;

// Steps of the main road on the energy deformation toolkit.
void ShowEnergyDeformation(KORNurbsSurface* iSheet);
void ShowCloudFit(KORNurbsSurface* iSheet);

#endif
