#ifndef KORUndoDocument_h
#define KORUndoDocument_h

class KORFeatureDocument;

// The manager of a feature document's undo record, which knows where in the record the document was
// last saved: the steps done then are the ones its file holds.
class KORUndoDocument
{
public:
  explicit KORUndoDocument(const KORFeatureDocument& iDocument) : _document(iDocument) {}

  // Marks the record's present step as the one the file holds (after a save that succeeded).
  void SetSaveTransaction(int iMode);
  // The number of steps done when a save was last marked; -1 while none was.
  int GetSaveTransaction() const { return _savedSteps; }

private:
  const KORFeatureDocument& _document;
  int _savedSteps = -1;
};

#endif
