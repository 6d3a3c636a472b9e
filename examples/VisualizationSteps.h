#ifndef VisualizationSteps_h
#define VisualizationSteps_h

class KORCurve;
class KORSurface;

// Steps of the main road on the geometry visualisation: what a viewer is handed for the example's
// NURBS curve, its bicubic sheet and a box body, reached through the dictionary as the host reaches it.
void ShowCurvePolyline(KORCurve* iQuarter);
void ShowSurfaceMesh(KORSurface* iSheet);
void ShowBoxRepresentation();

#endif
