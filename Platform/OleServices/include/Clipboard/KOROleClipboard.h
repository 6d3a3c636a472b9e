#ifndef KOROleClipboard_h
#define KOROleClipboard_h

class KORDocument;

// The system clipboard's OLE side, recorded: the count of active OLE links, the document the clipboard
// was copied from, and its opening and closing. Without a KOROleClipboard alive nothing is linked,
// no document is a source and nothing is recorded; one alive (made by a test) answers what the test
// set and counts the calls.
class KOROleClipboard
{
public:
  KOROleClipboard();
  ~KOROleClipboard();
  KOROleClipboard(const KOROleClipboard&) = delete;
  KOROleClipboard& operator=(const KOROleClipboard&) = delete;

  void SetActiveLinkCount(int iCount) { _activeLinks = iCount; }
  void SetSourceDocument(const KORDocument* iDocument) { _source = iDocument; }
  int GetOpenCount() const { return _openCount; }
  int GetCloseCount() const { return _closeCount; }

  static KOROleClipboard* GetCurrent();

private:
  friend int ActiveLinkCount();
  friend int KORClipIsDocSource(const KORDocument*);
  friend int KOROpenClipboard();
  friend int KORCloseClipboard();
  KOROleClipboard* _former;
  int _activeLinks = 0;
  const KORDocument* _source = nullptr;
  int _openCount = 0;
  int _closeCount = 0;
};

// The number of OLE links alive.
int ActiveLinkCount();
// 1 when the clipboard's content was copied from the document, else 0.
int KORClipIsDocSource(const KORDocument* iDocument);
// 1 when opened (a clipboard is alive), else 0.
int KOROpenClipboard();
int KORCloseClipboard();

#endif
