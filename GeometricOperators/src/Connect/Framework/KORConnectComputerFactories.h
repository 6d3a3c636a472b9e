#ifndef KORConnectComputerFactories_h
#define KORConnectComputerFactories_h

#include "Connect/Framework/KORConnectToolKit.h"

// The computer of a connect, chosen from its supports and its tool type in the kit, handed the
// supports' data: the limits of a record that says they were set, else the support's own; the
// extrapolation bytes as recorded. The caller owns the new computer. A tool type the kit does not
// serve for these supports raises 0x20002 before anything is built; a null tool 0x2000b.

KORConnectComputer* CreateSurSurComputer(const KORConnectToolKit& iKit, KORGeoFactory* iFactory,
                                         const KORConnectSupport& iSupport0, const KORConnectSupport& iSupport1,
                                         const KORConnectTool* iTool, KORMathSetOfPointsND* iStartPoints,
                                         const long& iStartValue, KORCurve* iCommonCurve, KORCrvParam* iCommonParam,
                                         short iFlag1, short iFlag2, unsigned char iStartFlag);

// No tool: the kit's three-surface computer.
KORConnectComputer* CreateTriSurComputer(const KORConnectToolKit& iKit, KORGeoFactory* iFactory,
                                         const KORConnectSupport iSupports[3], KORMathSetOfPointsND* iStartPoints,
                                         const long& iStartValue, KORCurve** iCurves1, KORCurve** iCurves2,
                                         KORCrvParam* iParams1, KORCrvParam* iParams2, unsigned char iStartFlag);

// A curve mapping (type 10) needs a p-curve: another curve raises 0x20001 ("KORCurveMappingOpe").
KORConnectComputer* CreateCrvSurComputer(const KORConnectToolKit& iKit, KORGeoFactory* iFactory,
                                         const KORConnectSupport& iCurveSupport,
                                         const KORConnectSupport& iSurfaceSupport, const KORConnectTool* iTool,
                                         KORMathSetOfPointsND* iStartPoints, unsigned char iStartFlag);

KORConnectComputer* CreatePtSurComputer(const KORConnectToolKit& iKit, KORGeoFactory* iFactory,
                                        const KORConnectSupport& iPointSupport,
                                        const KORConnectSupport& iSurfaceSupport, const KORConnectTool* iTool,
                                        KORMathSetOfPointsND* iStartPoints, long iCornerOption,
                                        KORListPtrKORSurface* iSurfaces, KORListPtrKORSurParam* iParams,
                                        unsigned char iStartFlag);

// Support 0 the surface, supports 1 and 2 the curves.
KORConnectComputer* CreateCrvCrvSurComputer(const KORConnectToolKit& iKit, KORGeoFactory* iFactory,
                                            const KORConnectSupport iSupports[3], const KORConnectTool* iTool,
                                            KORMathSetOfPointsND* iStartPoints, unsigned char iStartFlag);

KORConnectComputer* CreateCrvCrvComputer(const KORConnectToolKit& iKit, KORGeoFactory* iFactory,
                                         const KORConnectSupport& iSupport0, const KORConnectSupport& iSupport1,
                                         const KORConnectTool* iTool, KORMathSetOfPointsND* iStartPoints,
                                         unsigned char iStartFlag);

// The limits a computer is given for a support: the record's when set, else the support's own.
KORSurLimits KORConnectSurfaceLimits(const KORConnectSupport& iSupport);
KORCrvLimits KORConnectCurveLimits(const KORConnectSupport& iSupport);

#endif
