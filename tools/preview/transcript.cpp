/*
 * Builds the transcript's lines from calls, encoded replies and layout notes. callLine and
 * replyLine only compose text; the Transcript methods pass it on to be written, and oneLine
 * escapes it on the way out.
 */
#include "transcript.h"

#include <cstdio>

#include "json_writer.h"
#include "value_json.h"

namespace preview {

std::string callLine(const sdkui::MethodCall& call) {
  return "-> " + call.method + " " + writeJson(toJson(call.argument));
}

std::string replyLine(std::string_view method, std::span<const uint8_t> envelope) {
  std::string line = "<- " + std::string(method) + " ";
  sdkui::Decoded<sdkui::Envelope> decoded = sdkui::decodeEnvelope(envelope);
  // Bytes that cannot be decoded still give a line, with the decoder's error in place of the
  // reply.
  if (!decoded) return line + "unreadable reply: " + decoded.error();
  const sdkui::Envelope& reply = *decoded;
  switch (reply.kind) {
    case sdkui::Envelope::Kind::kSuccess:
      return line + "ok " + writeJson(toJson(reply.result));
    case sdkui::Envelope::Kind::kError:
      line += "error " + reply.errorCode;
      // Message and details appear only when present: code "busy" with details [1] and no message
      // ends in "error busy [1]".
      if (reply.errorMessage) line += " " + *reply.errorMessage;
      if (!reply.errorDetails.isNull()) line += " " + writeJson(toJson(reply.errorDetails));
      return line;
    case sdkui::Envelope::Kind::kNotHandled:
      break;
  }
  return line + "none";
}

void Transcript::unfit(const std::string& text) {
  const size_t space = text.find(' ');
  if (space == std::string::npos) {
    line("unfit: " + text);
  } else {
    // Moves the first word in front of a colon: cut "Later" becomes cut: "Later".
    line(text.substr(0, space) + ": " + text.substr(space + 1));
  }
}

std::string oneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // An escape takes six characters and the terminator, which fits in eight.
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
      out += escape;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace preview
