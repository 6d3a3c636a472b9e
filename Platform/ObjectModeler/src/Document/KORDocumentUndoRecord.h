#ifndef KORDocumentUndoRecord_h
#define KORDocumentUndoRecord_h

#include "KORFeature.h"
#include "KORFeatureDocument.h"
#include "KORUndoDocument.h"

#include <memory>
#include <unordered_set>
#include <vector>

// The steps of a feature document's undo record. Each change holds a reference on its feature, so that
// a member taken out can come back.
struct KORFeatureDocument::UndoRecord
{
  enum Kind
  {
    Added,
    Removed,
    Modified
  };
  struct Change
  {
    Kind kind;
    KORBaseUnknown_var feature;
    long id = 0;
    std::shared_ptr<const KORFeature::State> before;
    std::shared_ptr<const KORFeature::State> after;
  };
  // The changes in order, and the document's last id given before and after them.
  struct Step
  {
    std::vector<Change> changes;
    // The features whose values the step keeps already (while it is open).
    std::unordered_set<const KORFeature*> modified;
    long lastIdBefore = 0;
    long lastIdAfter = 0;
  };

  std::vector<Step> done;
  std::vector<Step> undone;
  std::unique_ptr<Step> open;
  // While undo or redo runs, nothing is recorded.
  bool replaying = false;
  // The record's manager, made when first asked for.
  std::unique_ptr<KORUndoDocument> manager;

  // The features the record holds, for the document's end: their values go first (they may name
  // each other), then the record.
  std::vector<KORFeature*> HeldFeatures() const;
};

#endif
