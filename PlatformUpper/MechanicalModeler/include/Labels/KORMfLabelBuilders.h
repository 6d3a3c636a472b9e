#ifndef KORMfLabelBuilders_h
#define KORMfLabelBuilders_h

#include "KORListValKORUnicodeString.h"
#include "KORUnicodeString.h"

class KORBaseUnknown;
class KORBrpGraph;
class KORISpecObject;

// Face keys of shape features.
inline constexpr char MfKeyTop[] = "Top";
inline constexpr char MfKeyBottom[] = "Bottom";
inline constexpr char MfKeyStart[] = "Start";
inline constexpr char MfKeyEnd[] = "End";
inline constexpr char MfKeyExtrudedFrom[] = "ExtrudedFrom";

// The number of a feature in its document; 0 for null or an object that is no document feature.
long KORMfGetDiezele(KORISpecObject* iFeature);

// The naming graph of a part: from its part container, or from any feature of it; null otherwise.
KORBrpGraph* KORMfFindBrpGraph(KORBaseUnknown* iContainerOrFeature);

// The syntax code of a face key on a feature: Top 1, Bottom 2, Start 3, End 4, ExtrudedFrom 5; 0 for
// an unknown key or no feature.
int KORMfSyntaxeFsur(KORISpecObject* iFeature, const char* iKey);

// Face and edge labels: deterministic texts made of the kind, the feature numbers and the labels
// given, so that equal arguments give equal labels. A null feature or element gives an empty label.
void KORBuildPrismEtiquette(KORISpecObject* iFeature, int iCode, const KORUnicodeString& iSketchLabel,
                            KORUnicodeString& oLabel);
void KORBuildSweepEtiquette(KORISpecObject* iFeature, int iCode, const KORUnicodeString& iProfileLabel,
                            const KORUnicodeString& iCentreLabel, KORUnicodeString& oLabel);
void KORBuildSketchEtiquette(KORISpecObject* iElement, const KORUnicodeString& iText, KORUnicodeString& oLabel);
void KORBuildSplitEtiquette(KORISpecObject* iFeature, const KORUnicodeString& iKeptLabel, KORUnicodeString& oLabel);
void KORBuildChamferEtiquette(KORISpecObject* iFeature, int iFace, const KORUnicodeString& iFirst,
                              const KORUnicodeString& iSecond, KORUnicodeString& oLabel);
void KORBuildDraftEtiquette(KORISpecObject* iFeature, int iFace, const KORUnicodeString& iSupport,
                            KORUnicodeString& oLabel);
void KORBuildDatumEtiquette(KORISpecObject* iFeature, KORUnicodeString& oLabel);
void KORBuildDatumSubEltEtiquette(KORISpecObject* iFeature, int iSubElement, KORUnicodeString& oLabel);
void KORBuildRsurEtiquette(const KORUnicodeString& iLabel, const KORListValKORUnicodeString& iSet,
                           KORUnicodeString& oLabel);
void KORBuildREdgeEtiquette(const KORUnicodeString& iFirst, const KORUnicodeString& iSecond,
                            const KORListValKORUnicodeString& iFirstSet, const KORListValKORUnicodeString& iSecondSet,
                            KORUnicodeString& oLabel);
// A face a feature made from the faces labelled, with a text of its own.
void KORBuildFsurEtiquette(KORISpecObject* iFeature, const KORUnicodeString& iText,
                           const KORListValKORUnicodeString& iFaceLabels, KORUnicodeString& oLabel);
// A face of a transformed shape (replace mode) or of one instance of a duplicated shape.
void KORBuildTransforReplaceEtiquette(KORISpecObject* iFeature, int iInstance, const KORUnicodeString& iLabel,
                                      KORUnicodeString& oLabel);
void KORBuildTransforDuplicateEtiquette(KORISpecObject* iFeature, int iInstance, const KORUnicodeString& iLabel,
                                        KORUnicodeString& oLabel);
void KORBuildThicknessEtiquette(KORISpecObject* iFeature, int iNumsur, const KORUnicodeString& iBelow,
                                KORUnicodeString& oLabel);
// The rounded face a fillet made between the two faces labelled.
void KORBuildFilletEtiquette(KORISpecObject* iFeature, int iFace, const KORUnicodeString& iFirst,
                             const KORUnicodeString& iSecond, KORUnicodeString& oLabel);
// A face of a shell from the face below: iSide 0 none, 1 inside, 2 outside.
void KORBuildShellEtiquette(KORISpecObject* iFeature, int iSide, const KORUnicodeString& iBelow,
                            KORUnicodeString& oLabel);

#endif
