#ifndef KORCreateRecognition_h
#define KORCreateRecognition_h

#include "KORSetOfPointsToCanonic.h"
#include "KORSkillValue.h"
#include "KORSurfaceToCanonic.h"

class KORMathSetOfPoints;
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

// The flat NURBS surface recognition; a null factory or surface raises 0x2000b.
KORSurfaceToCanonic* CreateSurfaceToCanonic(KORGeoFactory* iFactory, KORSurface* iSurface, double iTolerance,
                                            KORSkillValue iSkill = BASIC);
// Deprecated: use CreateSurfaceToCanonic (each call says so on the modeler's output).
KORSurfaceToCanonic* CreateCurveToCanonic(KORGeoFactory* iFactory, KORSurface* iSurface, double iTolerance,
                                          KORSkillValue iSkill = BASIC);

#endif
