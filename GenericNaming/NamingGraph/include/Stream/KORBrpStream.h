#ifndef KORBrpStream_h
#define KORBrpStream_h

#include "KORBaseUnknown_var.h"
#include "KORINamingContext.h"
#include "_SEQUENCE_octet.h"

class KORBrpFant;
class KORBrpRoot;

// Growable byte buffer of the naming-graph stream: typed writes, bounds-checked typed reads (read error
// 0x20003 "Corrupted File"), a byte-order switch and the version of the record being read.
class KORBrpStream
{
public:
  static const unsigned long GrowthStep = 50000;

  KORBrpStream();
  explicit KORBrpStream(unsigned long iCapacity);
  KORBrpStream(const void* iBytes, unsigned long iLength);
  ~KORBrpStream();
  KORBrpStream(const KORBrpStream&) = delete;
  KORBrpStream& operator=(const KORBrpStream&) = delete;

  void Reset() { _length = _position = 0; }
  void ResetPosition() { _position = 0; }
  const void* GetBuffer() const { return _buffer; }
  long GetLength() const { return static_cast<long>(_length); }
  unsigned long GetPosition() const { return _position; }
  // Bytes not read yet.
  unsigned long GetRemaining() const { return _length - _position; }
  void SetConversion(unsigned char iConversion) { _conversion = iConversion; }
  unsigned char GetConversion() const { return _conversion; }
  void SetVersion(unsigned char iVersion) { _version = iVersion; }
  unsigned char GetVersion() const { return _version; }

  void WriteUChar(unsigned char iValue);
  void WriteShort(short iValue);
  void WriteUShort(unsigned short iValue);
  void WriteLong(long iValue);
  void WriteULong(unsigned long iValue);
  void WriteDouble(double iValue);
  void WriteString(const char* iText);
  void WriteBytes(const _SEQUENCE_octet& iOctets);
  void WriteVoidStar(const unsigned char* iBytes, unsigned short iCount);
  void WriteNode(const KORBrpRoot* iItem);
  void WriteStream(const KORBrpStream& iOther);
  void WriteAssociatedObject(const KORBaseUnknown_var& iObject);
  void WriteAssociatedJele(const int& iElement, KORBrpFant* iTranslator);
  // A record count: over 65535 raises the write error 0x20002.
  void WriteCount(unsigned long iCount, const char* iWhat);

  void ReadUChar(unsigned char& oValue);
  void ReadShort(short& oValue);
  void ReadUShort(unsigned short& oValue);
  void ReadLong(long& oValue);
  void ReadULong(unsigned long& oValue);
  void ReadDouble(double& oValue);
  void ReadString(char*& oText);
  void ReadBytes(_SEQUENCE_octet& oOctets);
  void ReadVoidStar(unsigned char*& oBytes, unsigned short& oCount);
  void ReadNode(KORBrpRoot*& oItem);
  void ReadStream(KORBrpStream& oTarget, unsigned long iCount);
  void ReadAssociatedObject(KORBaseUnknown_var& oObject, const KORINamingContext_var& iContext);
  void ReadAssociatedJele(int& oElement, KORBrpFant* iTranslator);
  // Skips n bytes (read error when they run past the end).
  void Skip(unsigned long iCount);

  // The object table of the read under way, indexed by element number.
  static void OpenTable();
  static void ReallocateTable(unsigned long iSize);
  static void CloseTable();
  static void SetObjectTable(unsigned long iElement, KORBrpRoot* iItem);
  static KORBrpRoot* GetObjectTable(unsigned long iElement);

  static void ConvertShort(short& ioValue);
  static void ConvertUShort(unsigned short& ioValue);
  static void ConvertLong(long& ioValue);
  static void ConvertULong(unsigned long& ioValue);
  static void ConvertDouble(double& ioValue);

private:
  void MakeRoom(unsigned long iCount);
  void Append(const void* iBytes, unsigned long iCount);
  void Take(void* oBytes, unsigned long iCount);
  void Need(unsigned long iCount) const;

  unsigned char* _buffer = nullptr;
  unsigned long _length = 0;
  unsigned long _capacity = 0;
  unsigned char _conversion = 0;
  unsigned char _version = 8;
  unsigned long _position = 0;
};

#endif
