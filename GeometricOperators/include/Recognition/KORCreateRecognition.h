#ifndef KORCreateRecognition_h
#define KORCreateRecognition_h

#include "KORCurveToCanonic.h"
#include "KORSetOfPointsToCanonic.h"
#include "KORSkillValue.h"
#include "KORSurfaceToCanonic.h"

class KORCrvLimits;
class KORCurve;
class KOREdgeCurve;
class KORMathSetOfPoints;
class KORPointOnEdgeCurve;
class KORSurface;

// Recognition of canonical shapes. The inputs are borrowed (points are copied); the caller owns the
// operator until Remove. A null factory, or null points with a positive count, raises 0x2000b.
// iForm: KORSetOfPointsToCanonic::AnyForm, CylinderForm or SphereForm; a tolerance of 0 means the
// factory's resolution.
KORSetOfPointsToCanonic* CreateSetOfPointsToCanonic(KORGeoFactory* iFactory, KORMathSetOfPoints* iPoints,
                                                    double iTolerance, unsigned int iForm,
                                                    KORSkillValue iSkill = BASIC);
KORSetOfPointsToCanonic* CreateSetOfPointsToCanonic(KORGeoFactory* iFactory, KORMathPoint* iPoints, long iCount,
                                                    double iTolerance, unsigned int iForm,
                                                    KORSkillValue iSkill = BASIC);

// The line or circle recognition of an edge curve between two of its points, or of a curve within
// limits; iSupport (may be null) is the planar surface on whose parameter plane p-curve results lie. A
// null factory, curve or point raises 0x2000b.
KORCurveToCanonic* CreateCurveToCanonic(KORGeoFactory* iFactory, KOREdgeCurve* iEdgeCurve, KORPointOnEdgeCurve* iStart,
                                        KORPointOnEdgeCurve* iEnd, KORSurface* iSupport, KORSkillValue iSkill = BASIC);
KORCurveToCanonic* CreateCurveToCanonic(KORGeoFactory* iFactory, KORCurve* iCurve, KORCrvLimits& iLimits,
                                        KORSurface* iSupport, KORSkillValue iSkill = BASIC);

// The flat NURBS surface recognition; a null factory or surface raises 0x2000b.
KORSurfaceToCanonic* CreateSurfaceToCanonic(KORGeoFactory* iFactory, KORSurface* iSurface, double iTolerance,
                                            KORSkillValue iSkill = BASIC);
// Deprecated: use CreateSurfaceToCanonic (each call says so on the modeler's output).
KORSurfaceToCanonic* CreateCurveToCanonic(KORGeoFactory* iFactory, KORSurface* iSurface, double iTolerance,
                                          KORSkillValue iSkill = BASIC);

#endif
