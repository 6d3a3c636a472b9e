#include "KORBrpOStream.h"

#include <iostream>

KORBrpOStream brpCout;
KORBrpOStream brpCerr;
const char* const brpEndl = "\n";

KORBrpOStream::KORBrpOStream() : _stream(&std::cout) {}

namespace
{
template <class T>
KORBrpOStream& KORBrpInsert(KORBrpOStream& ioWrapper, std::ostream* iStream, const T& iValue)
{
  if (iStream)
    *iStream << iValue;
  return ioWrapper;
}
} // namespace

KORBrpOStream& KORBrpOStream::operator<<(const char* iText) { return KORBrpInsert(*this, _stream, iText ? iText : ""); }
KORBrpOStream& KORBrpOStream::operator<<(unsigned char iValue) { return KORBrpInsert(*this, _stream, iValue); }
KORBrpOStream& KORBrpOStream::operator<<(short iValue) { return KORBrpInsert(*this, _stream, iValue); }
KORBrpOStream& KORBrpOStream::operator<<(int iValue) { return KORBrpInsert(*this, _stream, iValue); }
KORBrpOStream& KORBrpOStream::operator<<(long iValue) { return KORBrpInsert(*this, _stream, iValue); }
KORBrpOStream& KORBrpOStream::operator<<(unsigned short iValue) { return KORBrpInsert(*this, _stream, iValue); }
KORBrpOStream& KORBrpOStream::operator<<(unsigned int iValue) { return KORBrpInsert(*this, _stream, iValue); }
KORBrpOStream& KORBrpOStream::operator<<(unsigned long iValue) { return KORBrpInsert(*this, _stream, iValue); }
KORBrpOStream& KORBrpOStream::operator<<(double iValue) { return KORBrpInsert(*this, _stream, iValue); }
KORBrpOStream& KORBrpOStream::operator<<(const void* iPointer) { return KORBrpInsert(*this, _stream, iPointer); }

KORBrpOStream& KORBrpOStream::put(char iChar)
{
  if (_stream)
    _stream->put(iChar);
  return *this;
}

KORBrpOStream& KORBrpOStream::write(const char* iText, long iCount)
{
  if (_stream && iText && iCount > 0)
    _stream->write(iText, iCount);
  return *this;
}

KORBrpOStream& KORBrpOStream::flush()
{
  if (_stream)
    _stream->flush();
  return *this;
}
