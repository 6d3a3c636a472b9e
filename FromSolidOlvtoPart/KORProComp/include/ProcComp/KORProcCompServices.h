#ifndef KORProcCompServices_h
#define KORProcCompServices_h

class KORFeatureDocument;
class KORIProcCompare;
class KORIProcCompareFactory;
class KORISpecObject;

// The comparison of converted features with their legacy sources, on when COMPARE_ON is "1" or "2"
// (read once per process; "2" also runs CompareOutput after each good update). Off, every service
// returns at once. Files: COMPARE_OUT (default "CompareFile") followed by ".cmp" (the result) and
// ".cmpcd" (the update tracer, naming the feature whose update is running or last finished). A model
// is a number of the legacy model's table. Failures raise KORProcCompInternalError.

// The comparison container of the document, made on first use: one reference for the caller; null
// when the comparison is off.
KORIProcCompareFactory* GetProcCompareFactory(KORFeatureDocument* iDocument);

// Links a converted feature to the legacy primitive (ibran 0) or operation (ibran negative) it came
// from and updates it under the tracer; an update that fails or leaves it out of date is told to the
// comparison. A null feature is skipped; a bad element, model or branch raises.
void ProcCompAnalysis(KORISpecObject* iFeature, int iJele, int iModel, int iIbran);
// The same for the feature of a legacy path in its context.
void ProcCompPathAnalysis(KORISpecObject* iFeature, int iPath, int iCxt, int iModel);

// Writes the result file and ends the factory's reference.
void ProcCompWriteInFile(KORIProcCompareFactory* iFactory);

// Rewrites the tracer file: stage 0 before the update of the comparison's feature, 1 after it, 2 at the
// end of the conversion (no comparison needed).
void ProcCompUpdateTracer(KORIProcCompare* iComparison, int iStage);

#endif
