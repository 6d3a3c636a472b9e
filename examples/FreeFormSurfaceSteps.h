#ifndef FreeFormSurfaceSteps_h
#define FreeFormSurfaceSteps_h

class KORGeoFactory;
class KORNurbsSurface;

// Steps of the main road on the free-form surface operators.
void ShowTorusToNurbs(KORGeoFactory* iFactory);
void ShowFill(KORGeoFactory* iFactory, KORNurbsSurface* iSheet);

#endif
