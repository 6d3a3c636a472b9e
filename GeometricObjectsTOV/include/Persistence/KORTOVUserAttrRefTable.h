#ifndef KORTOVUserAttrRefTable_h
#define KORTOVUserAttrRefTable_h

class KORTOVStream;

// The record at the head of a container's contents that tells a reader whether attribute sections
// follow at the end of the stream: a bare record header of type 9 whose tag is 1 when they do, 0 when
// they do not.
class KORTOVUserAttrRefTable
{
public:
  static constexpr short RecordType = 9;

  KORTOVUserAttrRefTable() = default;
  virtual ~KORTOVUserAttrRefTable();
  // Copies are refused when they are compiled, not when they run.
  KORTOVUserAttrRefTable(const KORTOVUserAttrRefTable&) = delete;
  KORTOVUserAttrRefTable& operator=(const KORTOVUserAttrRefTable&) = delete;

  virtual void Stream(KORTOVStream& ioStream) const;
  // Reads the record and tells the attribute reader whether to read the sections. A marker other
  // than 179 raises internal error 1515, a type other than 9 internal error 1516.
  virtual void Unstream(KORTOVStream& ioStream);
};

#endif
