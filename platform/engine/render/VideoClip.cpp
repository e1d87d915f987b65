/*
 * Decodes a file's pictures and sound through FFmpeg. Each Stream opens the file for itself, picks
 * one stream and feeds its packets to a decoder until a frame comes out. A clip holds one Stream
 * for its pictures, which only moves forward: advanceTo decodes as many as the time calls for and
 * converts the last into m_pixels. decodeSound opens a second Stream and reads it through, so it
 * leaves the pictures' position alone.
 */
#include "engine/render/VideoClip.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "engine/audio/Audio.h"

namespace engine {

namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kOverrunBytes = 64;  // the converter's vector code may write past the last row

struct Deleter {
  void operator()(AVFormatContext* file) const { avformat_close_input(&file); }
  void operator()(AVCodecContext* decoder) const { avcodec_free_context(&decoder); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(SwsContext* converter) const { sws_freeContext(converter); }
  void operator()(SwrContext* converter) const { swr_free(&converter); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

Owned<SwrContext> makeResampler(AVFrame& from) {
  AVChannelLayout layout;
  av_channel_layout_default(&layout, Audio::kChannels);
  SwrContext* made = nullptr;
  swr_alloc_set_opts2(&made, &layout, AV_SAMPLE_FMT_S16, Audio::kSampleRate, &from.ch_layout,
                      static_cast<AVSampleFormat>(from.format), from.sample_rate, 0, nullptr);
  // Owned before swr_init, so that a failure there frees it.
  Owned<SwrContext> resampler(made);
  if (!made || swr_init(made) < 0) return nullptr;
  return resampler;
}

}  // namespace

// The frames of one stream of a file.
class VideoClip::Stream {
 public:
  static std::unique_ptr<Stream> open(const std::string& path, AVMediaType type) {
    auto stream = std::make_unique<Stream>();
    return stream->init(path, type) ? std::move(stream) : nullptr;
  }

  const AVCodecContext& format() const { return *m_decoder; }
  double frameRate() const { return av_q2d(av_guess_frame_rate(m_file.get(), m_stream, nullptr)); }

  // Null at the end of the stream, or where it is damaged.
  AVFrame* nextFrame() {
    int status = 0;
    // EAGAIN means that the decoder needs another packet; one packet may yield no frame or
    // several, so frames are asked for first.
    while ((status = avcodec_receive_frame(m_decoder.get(), m_frame.get())) == AVERROR(EAGAIN)) {
      if (!feedDecoder()) return nullptr;
    }
    return status == 0 ? m_frame.get() : nullptr;
  }

  void convertPicture(uint8_t* pixels, int width, int height) {
    // The call reuses or frees the converter it is given, so m_converter must let go of it first.
    m_converter.reset(sws_getCachedContext(m_converter.release(), m_frame->width, m_frame->height,
                                           static_cast<AVPixelFormat>(m_frame->format), width,
                                           height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                           nullptr));
    if (!m_converter) return;
    // RGBA is packed in one plane, so the others stay null.
    uint8_t* const planes[AV_NUM_DATA_POINTERS] = {pixels};
    const int strides[AV_NUM_DATA_POINTERS] = {width * kBytesPerPixel};
    sws_scale(m_converter.get(), m_frame->data, m_frame->linesize, 0, m_frame->height, planes,
              strides);
  }

 private:
  bool init(const std::string& path, AVMediaType type) {
    AVFormatContext* file = nullptr;
    // On failure the call frees the file itself, so m_file takes it over only afterwards.
    if (avformat_open_input(&file, path.c_str(), nullptr, nullptr) < 0) return false;
    m_file.reset(file);
    if (avformat_find_stream_info(file, nullptr) < 0) return false;
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(file, type, -1, -1, &codec, 0);
    if (index < 0) return false;
    m_stream = file->streams[index];
    m_decoder.reset(avcodec_alloc_context3(codec));
    return avcodec_parameters_to_context(m_decoder.get(), m_stream->codecpar) >= 0 &&
           avcodec_open2(m_decoder.get(), codec, nullptr) == 0;
  }

  bool feedDecoder() {
    do {
      // av_read_frame overwrites the packet without releasing its old data.
      av_packet_unref(m_packet.get());
      // No packet tells the decoder to give up the frames that it still holds.
      if (av_read_frame(m_file.get(), m_packet.get()) < 0) {
        // Once emptied, the decoder reports the end instead of EAGAIN, which ends the loop in
        // nextFrame.
        return avcodec_send_packet(m_decoder.get(), nullptr) == 0;
      }
    } while (m_packet->stream_index != m_stream->index);
    return avcodec_send_packet(m_decoder.get(), m_packet.get()) == 0;
  }

  Owned<AVFormatContext> m_file;
  // Belongs to m_file.
  AVStream* m_stream = nullptr;
  Owned<AVCodecContext> m_decoder;
  Owned<AVPacket> m_packet{av_packet_alloc()};
  Owned<AVFrame> m_frame{av_frame_alloc()};
  Owned<SwsContext> m_converter;
};

std::unique_ptr<VideoClip> VideoClip::open(const std::string& path) {
  av_log_set_level(AV_LOG_QUIET);
  std::unique_ptr<Stream> pictures = Stream::open(path, AVMEDIA_TYPE_VIDEO);
  // Written so that a rate which is not a number is refused along with zero.
  if (!pictures || pictures->format().width <= 0 || !(pictures->frameRate() > 0)) return nullptr;
  return std::unique_ptr<VideoClip>(new VideoClip(path, std::move(pictures)));
}

// Members are initialised in the order of their declaration: the sizes need m_pictures, and
// m_pixels needs the sizes.
VideoClip::VideoClip(std::string path, std::unique_ptr<Stream> pictures)
    : m_path(std::move(path)),
      m_pictures(std::move(pictures)),
      m_width(m_pictures->format().width),
      m_height(m_pictures->format().height),
      m_pixels(m_width * m_height * kBytesPerPixel + kOverrunBytes) {}

VideoClip::~VideoClip() = default;

bool VideoClip::advanceTo(double seconds) {
  // At 25 pictures a second, 0.1 seconds gives 2 + 1 = 3, since the first picture is due at 0.
  // With one decoded, two more follow and only the third is converted.
  const int due = static_cast<int>(seconds * m_pictures->frameRate()) + 1;
  if (m_decoded >= due) return false;
  for (; m_decoded < due; ++m_decoded) {
    m_over = !m_pictures->nextFrame();
    if (m_over) return false;
  }
  m_pictures->convertPicture(m_pixels.data(), m_width, m_height);
  return true;
}

std::vector<int16_t> VideoClip::decodeSound() const {
  std::vector<int16_t> samples;
  const std::unique_ptr<Stream> sound = Stream::open(m_path, AVMEDIA_TYPE_AUDIO);
  // The first frame is decoded ahead, as the resampler is made from its format.
  AVFrame* frame = sound ? sound->nextFrame() : nullptr;
  const Owned<SwrContext> resampler = frame ? makeResampler(*frame) : nullptr;
  for (; resampler && frame; frame = sound->nextFrame()) {
    const size_t start = samples.size();
    // An upper bound, counted per channel; the samples are cut back below to what was made, and a
    // failed conversion adds none.
    const int room = swr_get_out_samples(resampler.get(), frame->nb_samples);
    samples.resize(start + room * Audio::kChannels);
    auto* out = reinterpret_cast<uint8_t*>(samples.data() + start);
    const int made =
        swr_convert(resampler.get(), &out, room, const_cast<const uint8_t**>(frame->extended_data),
                    frame->nb_samples);
    samples.resize(start + std::max(made, 0) * Audio::kChannels);
  }
  return samples;
}

}  // namespace engine
