/*
 * Writes an AudioBuffer through libsndfile at a fixed 44100 Hz, with the channel count taken from
 * the buffer. writeWav and writeMp3 differ only in the format flags they pass to writeWith.
 */
#include "media/synth/sound_file_writer.h"

#include <sndfile.h>

namespace {

bool writeWith(const std::string& path, const AudioBuffer& buffer, int format, std::string& error) {
  SF_INFO info{};
  info.samplerate = 44100;
  info.channels = buffer.channels();
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) {
    // With no file handle, sf_strerror(nullptr) reports the library's last open error.
    error = path + ": " + sf_strerror(nullptr);
    return false;
  }
  // The encoder settings must be applied after opening and before any frames are written.
  if ((format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG) {
    // Variable bit rate at a middle quality: transparent enough for game music and fast to encode.
    int mode = SF_BITRATE_MODE_VARIABLE;
    sf_command(file, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    double level = 0.4;
    sf_command(file, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level);
  }
  const sf_count_t frames = static_cast<sf_count_t>(buffer.frames());
  const sf_count_t written = sf_writef_float(file, buffer.samples().data(), frames);
  // The file is closed even after a short write. A write error takes precedence, and a close
  // failure is reported only when every frame was written.
  if (written != frames) error = path + ": " + sf_strerror(file);
  const int closed = sf_close(file);
  if (written == frames && closed != 0) error = path + ": could not finish the file";
  return written == frames && closed == 0;
}

}  // namespace

bool writeWav(const std::string& path, const AudioBuffer& buffer, std::string& error) {
  return writeWith(path, buffer, SF_FORMAT_WAV | SF_FORMAT_PCM_16, error);
}

bool writeMp3(const std::string& path, const AudioBuffer& buffer, std::string& error) {
  return writeWith(path, buffer, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, error);
}
