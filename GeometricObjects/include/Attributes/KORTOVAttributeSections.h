#ifndef KORTOVAttributeSections_h
#define KORTOVAttributeSections_h

class KORITOVObject;
class KORTOVAttribute;
class KORTOVStream;

// The attribute sections at the end of a container stream: the definitions of the persistent
// attributes written, then each attribute once, with the objects that carry it, the objects it links
// and its own data. The streaming state is process-wide: one container is written or read at a time.
//
// Writing: InitStreamableAttr at the start of the contents, StoreStreamableAttributes for every
// persistent attribute of every written object, then, after the objects and the container data,
// PrepareStreamableAttributes, StreamAttributeDefs and StreamAttributes. While the sections are
// written, the count of a written attribute is parked in the streaming table.
//
// Reading: the record at the head of the contents calls UnstreamAttrToDo or UnstreamAttrNoDo; when
// MustUnstreamAttributes answers 1, UnStreamAttributeDefs and UnStreamAttributes read the sections.
// A class that no library registers, or registers with a lower number than the stream's, is read as
// a black box that writes its bytes back unchanged. Counts, indices and lengths are checked against
// the sections: a corrupt section raises internal error 0x20012.

void InitStreamableAttr();
void StoreStreamableAttributes(KORITOVObject* iObject, KORTOVAttribute* iAttribute);
void PrepareStreamableAttributes();
// Number of entries of the streaming table.
int HasAttributes();
void StreamAttributeDefs(KORTOVStream& ioStream);
void StreamAttributes(KORTOVStream& ioStream);
void StreamAttribute(KORTOVStream& ioStream, KORTOVAttribute* iAttribute);
// Empties the writing state, giving the parked counts back (a write that did not reach its end).
void DiscardStreamableAttributes();

void UnstreamAttrToDo();
void UnstreamAttrNoDo();
long MustUnstreamAttributes();
void UnStreamAttributeDefs(KORTOVStream& ioStream);
void UnStreamAttributes(KORTOVStream& ioStream);

#endif
