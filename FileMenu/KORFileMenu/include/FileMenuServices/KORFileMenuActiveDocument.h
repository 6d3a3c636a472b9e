#ifndef KORFileMenuActiveDocument_h
#define KORFileMenuActiveDocument_h

class KORDocument;
class KORFrmEditor;

// Whether the editor edits the document itself. An editor working on an object of another document
// (design in context) answers false with that document in oEdited. A null editor or document, an
// editor editing no linkable object, or one whose document is not loaded answer true and leave
// oEdited as it was.
unsigned char IsActiveDocument(KORFrmEditor* iEditor, KORDocument* iDocument, KORDocument*& oEdited);

#endif
