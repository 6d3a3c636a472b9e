#ifndef FreeFormSurfaceSteps_h
#define FreeFormSurfaceSteps_h

class KORGeoFactory;
class KORNurbsCurve;
class KORNurbsSurface;

// Steps of the main road on the free-form surface operators.
void ShowTorusToNurbs(KORGeoFactory* iFactory);
void ShowFill(KORGeoFactory* iFactory, KORNurbsSurface* iSheet);
void ShowCanonicSweep(KORGeoFactory* iFactory, KORNurbsCurve* iGuide);
void ShowGeometricBlend(KORGeoFactory* iFactory);

#endif
