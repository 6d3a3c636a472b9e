#include "KORCloseProjectionCrvSur.h"
#include "KORConfusionCrvCrv.h"
#include "KORConnect.h"
#include "KORConnectCone.h"
#include "KORConnectStartHomotopy.h"
#include "KORConfusionPtOnCrvPtOnCrv.h"
#include "KORConfusionPtOnPCrvPtOnPCrv.h"
#include "KORConfusionPtOnSurPtOnSur.h"
#include "KORCornerPCrvPCrv.h"
#include "KORCornerPtPCrv.h"
#include "KORCurveAffineSupport.h"
#include "KORDistanceCrvSur.h"
#include "KORDistanceMinCrvCrv.h"
#include "KORDistanceMinPtCrv.h"
#include "KORDistanceMinPtSur.h"
#include "KORDistanceSurSur.h"
#include "KOREdgeCurveComputation.h"
#include "KOREdgeCurveOffset.h"
#include "KORIntersectionEdgeCrvEdgeCrv.h"
#include "KORIntersectionEdgeCrvSur.h"
#include "KORExtractSameTangent.h"
#include "KORExtractTangentAcrossRevolDir.h"
#include "KORExtractTangentAlongDir.h"
#include "KORExtrapolCurve.h"
#include "KORExtrapolSurface.h"
#include "KORHomotopy3Sur.h"
#include "KORHomotopyCrvSur.h"
#include "KORIdenticalSurSur.h"
#include "KORInclusionPtCrv.h"
#include "KORInclusionPtPCrv.h"
#include "KORInclusionPtSur.h"
#include "KORIntersectionCrvCrv.h"
#include "KORIntersectionCrvSur.h"
#include "KORIntersectionSurSur.h"
#include "KORIntersectionTriSur.h"
#include "KORIntersectionVertexSur.h"
#include "KORListOfProjectionCrvSur.h"
#include "KORProjectionCrvSur.h"
#include "KORProjectionInDirectionPtSur.h"
#include "KORProjectionPtCrv.h"
#include "KORProjectionPtSur.h"
#include "KORReflectCurve.h"
#include "KORTangentLinePCrvPCrv.h"
#include "KORTangentLinePtPCrv.h"
#include "KORTriTangentPCrv.h"

#include "Frame/KOROperatorCreation.h"

void Remove(KORCloseProjectionCrvSur*& ioOperator) { KORRemoveOperator(ioOperator); }
void Remove(KORConfusionCrvCrv* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORConfusionPtOnCrvPtOnCrv* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORConfusionPtOnPCrvPtOnPCrv* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORConfusionPtOnSurPtOnSur* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORConnect* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORConnectCone*& ioOperator) { KORRemoveOperator(ioOperator); }
void Remove(KORConnectStartHomotopy* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORCornerPCrvPCrv* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORCornerPtPCrv* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORCurveAffineSupport* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORDistanceCrvSur* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORDistanceMinCrvCrv* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORDistanceMinPtCrv* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORDistanceMinPtSur* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORDistanceSurSur* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KOREdgeCurveComputation* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KOREdgeCurveOffset* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORIntersectionEdgeCrvEdgeCrv*& ioOperator) { KORRemoveOperator(ioOperator); }
void Remove(KORIntersectionEdgeCrvSur* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORExtractSameTangent* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORExtractTangentAcrossRevolDir*& ioOperator) { KORRemoveOperator(ioOperator); }
void Remove(KORExtractTangentAlongDir*& ioOperator) { KORRemoveOperator(ioOperator); }
void Remove(KORExtrapolCurve* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORExtrapolSurface* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORHomotopy3Sur* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORHomotopyCrvSur* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORIdenticalSurSur*& ioOperator) { KORRemoveOperator(ioOperator); }
void Remove(KORInclusionPtCrv* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORInclusionPtPCrv* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORInclusionPtSur* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORIntersectionCrvCrv*& ioOperator) { KORRemoveOperator(ioOperator); }
void Remove(KORIntersectionCrvSur*& ioOperator) { KORRemoveOperator(ioOperator); }
void Remove(KORIntersectionSurSur*& ioOperator) { KORRemoveOperator(ioOperator); }
void Remove(KORIntersectionTriSur*& ioOperator) { KORRemoveOperator(ioOperator); }
void Remove(KORIntersectionVertexSur* iIntersection) { KORRemoveOperator(iIntersection); }
void Remove(KORListOfProjectionCrvSur*& ioOperator) { KORRemoveOperator(ioOperator); }
void Remove(KORProjectionCrvSur*& ioOperator) { KORRemoveOperator(ioOperator); }
void Remove(KORProjectionInDirectionPtSur*& ioOperator) { KORRemoveOperator(ioOperator); }
void Remove(KORProjectionPtCrv*& ioOperator) { KORRemoveOperator(ioOperator); }
void Remove(KORProjectionPtSur*& ioOperator) { KORRemoveOperator(ioOperator); }
void Remove(KORReflectCurve* iOperator) { KORRemoveOperator(iOperator); }
void Remove(KORTangentLinePCrvPCrv*& ioOperator) { KORRemoveOperator(ioOperator); }
void Remove(KORTangentLinePtPCrv*& ioOperator) { KORRemoveOperator(ioOperator); }
void Remove(KORTriTangentPCrv* iOperator) { KORRemoveOperator(iOperator); }
