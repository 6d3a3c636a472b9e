#ifndef KORReportLabelServices_h
#define KORReportLabelServices_h

#include "KORListValKORString.h"
#include "KORReportPartition.h"
#include "KORString.h"

class KORNamingPrintable;

// Extended labels of faces and edges built from other extended labels, without a B-rep. Every label
// is a text-form extended label; each result is a new string for the caller.

// The face a feature made from the given faces: its label carries the feature id, the name (when
// not empty) and the faces' supports; strategy None, no limits.
KORString* BuildFsurLabel(long iSpecId, KORString iName, KORListValKORString iFaceLabels);
KORString* BuildRsurLabel(KORString iFaceLabel, KORListValKORString iLimitFaceLabels,
                          KORReportPartition::FlagType iFlag);
KORString* BuildIRedgeLabel(KORString iFace1Label, KORString iFace2Label, KORListValKORString iLimit1FaceLabels,
                            KORListValKORString iLimit2FaceLabels, KORReportPartition::FlagType iFlag);
// Builds nothing: null, whatever the labels.
KORString* BuildVertexLabel(KORListValKORString iLabels);

// The stored names of the strategies; null for a value outside 0 to 4, None for an unknown name.
const char* GetNameFromStrategy(KORReportPartition::FlagType iFlag);
KORReportPartition::FlagType GetStrategyFromName(const KORNamingPrintable* iName);

#endif
