#ifndef KORBrpOStream_h
#define KORBrpOStream_h

#include <ostream>

// Output of the naming graph's traces, warnings and dumps; swallows everything without a stream.
class KORBrpOStream
{
public:
  KORBrpOStream();
  explicit KORBrpOStream(std::ostream* iStream) : _stream(iStream) {}

  KORBrpOStream& operator<<(const char* iText);
  KORBrpOStream& operator<<(unsigned char iValue);
  KORBrpOStream& operator<<(short iValue);
  KORBrpOStream& operator<<(int iValue);
  KORBrpOStream& operator<<(long iValue);
  KORBrpOStream& operator<<(unsigned short iValue);
  KORBrpOStream& operator<<(unsigned int iValue);
  KORBrpOStream& operator<<(unsigned long iValue);
  KORBrpOStream& operator<<(double iValue);
  KORBrpOStream& operator<<(const void* iPointer);
  KORBrpOStream& put(char iChar);
  KORBrpOStream& write(const char* iText, long iCount);
  KORBrpOStream& flush();

  // The stream written to (tests redirect it); null swallows the output.
  std::ostream* GetStream() const { return _stream; }
  void SetStream(std::ostream* iStream) { _stream = iStream; }

private:
  std::ostream* _stream;
};

extern KORBrpOStream brpCout;
extern KORBrpOStream brpCerr;
extern const char* const brpEndl;

#endif
