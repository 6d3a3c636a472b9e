#ifndef KORCreateConnect_h
#define KORCreateConnect_h

#include "KORCrvParam.h"
#include "KORSkillValue.h"
#include "KORSurLimits.h"

class KORConnect;
class KORConnectStartHomotopy;
class KORConnectTool;
class KORCurve;
class KOREdgeCurve;
class KORGeoFactory;
class KORListPtrKORSurParam;
class KORListPtrKORSurface;
class KORPCurve;
class KORPoint;
class KORSurface;
class KORTriTangentFilletInit;

// The connects: a blend of the tool's kind between the supports, numbered 0, 1, 2 in argument order.
// BASIC runs it at once; ADVANCED lets the caller set options and call Run. A null factory, support or
// tool raises 0x2000b; a tool that no connect of this library serves between those supports 0x20001.

// Two surfaces with their orientations.
KORConnect* CreateConnect(KORGeoFactory* iFactory, KORSurface* iSurface1, long iOrientation1, KORSurface* iSurface2,
                          long iOrientation2, const KORConnectTool* iTool, KORSkillValue iSkill);
// Three surfaces, no tool.
KORConnect* CreateConnect(KORGeoFactory* iFactory, KORSurface* iSurface1, long iOrientation1, KORSurface* iSurface2,
                          long iOrientation2, KORSurface* iSurface3, long iOrientation3, KORSkillValue iSkill);
// Two surfaces, both of orientation 1.
KORConnect* CreateConnect(KORGeoFactory* iFactory, KORSurface* iSurface1, KORSurface* iSurface2,
                          const KORConnectTool* iTool, KORSkillValue iSkill);
KORConnect* CreateConnect(KORGeoFactory* iFactory, KORCurve* iCurve, long iCurveOrientation, KORSurface* iSurface,
                          long iSurfaceOrientation, const KORConnectTool* iTool, KORSkillValue iSkill);
KORConnect* CreateConnect(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface, long iSurfaceOrientation,
                          const KORConnectTool* iTool, KORSkillValue iSkill);
// With copies of a list of surfaces and of their parameters.
KORConnect* CreateConnect(KORGeoFactory* iFactory, KORPoint* iPoint, KORSurface* iSurface, long iSurfaceOrientation,
                          const KORConnectTool* iTool, KORListPtrKORSurface& iSurfaces,
                          KORListPtrKORSurParam& iParams, KORSkillValue iSkill);
// An edge curve (orientation 0) with its two p-curves, and a surface.
KORConnect* CreateConnect(KORGeoFactory* iFactory, KOREdgeCurve* iEdge, KORPCurve* iPCurve1, long iA1,
                          KORPCurve* iPCurve2, long iA2, KORSurface* iSurface, long iSurfaceOrientation,
                          const KORConnectTool* iTool, KORSkillValue iSkill);
KORConnect* CreateConnect(KORGeoFactory* iFactory, KOREdgeCurve* iEdge, KORPCurve* iPCurve1, long iA1, long iB1,
                          KORPCurve* iPCurve2, long iA2, long iB2, KORSurface* iSurface, long iSurfaceOrientation,
                          const KORConnectTool* iTool, KORSkillValue iSkill);
// A surface and two curves, all of orientation 1.
KORConnect* CreateConnect(KORGeoFactory* iFactory, KORSurface* iSurface, KORCurve* iCurve1, KORCurve* iCurve2,
                          const KORConnectTool* iTool, KORSkillValue iSkill);
KORConnect* CreateConnect(KORGeoFactory* iFactory, KORCurve* iCurve1, KORCurve* iCurve2, const KORConnectTool* iTool,
                          KORSkillValue iSkill);

// The start homotopy from an edge point given on a p-curve of each surface (KORConnectStartHomotopy).
KORConnectStartHomotopy* CreateConnect(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORCrvParam iParam1,
                                       long iOrientation1, KORPCurve* iPCurve2, KORCrvParam iParam2,
                                       long iOrientation2, const KORConnectTool* iTool, KORSkillValue iSkill,
                                       double* iOffset);
KORConnectStartHomotopy* CreateConnect(KORGeoFactory* iFactory, KORPCurve* iPCurve1, KORCrvParam iParam1,
                                       long iOrientation1, KORSurLimits iLimits1, KORPCurve* iPCurve2,
                                       KORCrvParam iParam2, long iOrientation2, KORSurLimits iLimits2,
                                       const KORConnectTool* iTool, KORSkillValue iSkill, double* iOffset);

// A section of a fillet on two walls and the middle surface between them, near points given on four
// p-curves (KORTriTangentFilletInit); BASIC runs it at once. A null factory or p-curve raises 0x2000b.
KORTriTangentFilletInit* CreateConnectTriTangent(KORGeoFactory* iFactory, const KORPCurve* const iCurves[4],
                                                 const KORCrvParam iParams[4], const KORSurLimits iLimits[3],
                                                 const long iOrientations[3], KORSkillValue iSkill);
// Deletes the operator; null does nothing.
void Remove(KORTriTangentFilletInit* iOperator);

#endif
