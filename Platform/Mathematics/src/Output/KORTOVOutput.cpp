#include "KORTOVOutput.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

constinit KORTOVOutput KORTOVOutput::_std_out(&std::cout);
constinit KORTOVOutput KORTOVOutput::_std_err(&std::cerr);

KORTOVOutput::KORTOVOutput() = default;

KORTOVOutput::KORTOVOutput(const char* iFileName, FileMode iMode) { Open(iFileName, iMode); }

KORTOVOutput::~KORTOVOutput() { GiveUpTarget(); }

void KORTOVOutput::GiveUpTarget()
{
  if (_stream)
    _stream->flush();
  _stream = nullptr;
  _collector = nullptr;
  _owned.reset();
}

int KORTOVOutput::Open(const char* iFileName, FileMode iMode)
{
  GiveUpTarget();
  if (!iFileName)
    return 0;
  const std::ios::openmode mode = std::ios::out | (iMode == Append ? std::ios::app : std::ios::trunc);
  auto file = std::make_unique<std::ofstream>(iFileName, mode);
  if (!file->is_open())
    return 0;
  _stream = file.get();
  _owned = std::move(file);
  return 1;
}

void KORTOVOutput::Close() { GiveUpTarget(); }

void KORTOVOutput::CollectString()
{
  GiveUpTarget();
  auto collector = std::make_unique<std::ostringstream>();
  _collector = collector.get();
  _stream = collector.get();
  _owned = std::move(collector);
}

std::string KORTOVOutput::GetString() const { return _collector ? _collector->str() : std::string(); }

void KORTOVOutput::ClearString()
{
  if (_collector)
    _collector->str(std::string());
}

std::ostream* KORTOVOutput::SetStream(std::ostream* iStream)
{
  std::ostream* const previous = _owned ? nullptr : _stream;
  GiveUpTarget();
  _stream = iStream;
  return previous;
}

KORTOVOutput::operator std::ostream*() const { return _stream; }

int KORTOVOutput::precision() const { return _precision; }

int KORTOVOutput::precision(int iDigits)
{
  const int previous = _precision;
  _precision = std::clamp(iDigits, 1, 100);
  return previous;
}

int KORTOVOutput::width(int iWidth)
{
  const int previous = _width;
  _width = std::max(iWidth, 0);
  return previous;
}

void KORTOVOutput::flush()
{
  if (_stream)
    _stream->flush();
}

KORTOVOutput& KORTOVOutput::endl(KORTOVOutput& ioOutput)
{
  ioOutput.Write("\n", 1);
  ioOutput.flush();
  return ioOutput;
}

KORTOVOutput& KORTOVOutput::operator<<(KORTOVOutput& (*iManipulator)(KORTOVOutput&)) { return iManipulator(*this); }

KORTOVOutput& KORTOVOutput::operator<<(std::ostream& (*iManipulator)(std::ostream&))
{
  if (_stream)
    iManipulator(*_stream);
  return *this;
}

void KORTOVOutput::Write(const char* iText, std::size_t iLength)
{
  const std::size_t padding = _width > 0 && iLength < static_cast<std::size_t>(_width) ? _width - iLength : 0;
  _width = 0;
  if (!_stream)
    return;
  for (std::size_t i = 0; i < padding; ++i)
    _stream->put(' ');
  _stream->write(iText, static_cast<std::streamsize>(iLength));
}

void KORTOVOutput::WriteSigned(long long iValue)
{
  char text[24];
  const auto result = std::to_chars(text, text + sizeof(text), iValue);
  Write(text, static_cast<std::size_t>(result.ptr - text));
}

void KORTOVOutput::WriteUnsigned(unsigned long long iValue)
{
  char text[24];
  const auto result = std::to_chars(text, text + sizeof(text), iValue);
  Write(text, static_cast<std::size_t>(result.ptr - text));
}

KORTOVOutput& KORTOVOutput::operator<<(const char* iText)
{
  if (!iText)
    iText = "(null)";
  Write(iText, std::char_traits<char>::length(iText));
  return *this;
}

KORTOVOutput& KORTOVOutput::operator<<(const std::string& iText)
{
  Write(iText.data(), iText.size());
  return *this;
}

KORTOVOutput& KORTOVOutput::operator<<(char iCharacter)
{
  Write(&iCharacter, 1);
  return *this;
}

KORTOVOutput& KORTOVOutput::operator<<(unsigned char iCharacter) { return *this << static_cast<char>(iCharacter); }

KORTOVOutput& KORTOVOutput::operator<<(bool iValue)
{
  WriteSigned(iValue ? 1 : 0);
  return *this;
}

KORTOVOutput& KORTOVOutput::operator<<(short iValue)
{
  WriteSigned(iValue);
  return *this;
}

KORTOVOutput& KORTOVOutput::operator<<(unsigned short iValue)
{
  WriteUnsigned(iValue);
  return *this;
}

KORTOVOutput& KORTOVOutput::operator<<(int iValue)
{
  WriteSigned(iValue);
  return *this;
}

KORTOVOutput& KORTOVOutput::operator<<(unsigned int iValue)
{
  WriteUnsigned(iValue);
  return *this;
}

KORTOVOutput& KORTOVOutput::operator<<(long iValue)
{
  WriteSigned(iValue);
  return *this;
}

KORTOVOutput& KORTOVOutput::operator<<(unsigned long iValue)
{
  WriteUnsigned(iValue);
  return *this;
}

KORTOVOutput& KORTOVOutput::operator<<(long long iValue)
{
  WriteSigned(iValue);
  return *this;
}

KORTOVOutput& KORTOVOutput::operator<<(unsigned long long iValue)
{
  WriteUnsigned(iValue);
  return *this;
}

KORTOVOutput& KORTOVOutput::operator<<(float iValue) { return *this << static_cast<double>(iValue); }

KORTOVOutput& KORTOVOutput::operator<<(double iValue)
{
  char text[128];
  const int length = std::snprintf(text, sizeof(text), "%.*g", _precision, iValue);
  Write(text, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof(text)) - 1)));
  return *this;
}

KORTOVOutput& KORTOVOutput::operator<<(const void* iPointer)
{
  char text[32];
  const int length = std::snprintf(text, sizeof(text), "%p", iPointer);
  Write(text, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof(text)) - 1)));
  return *this;
}
