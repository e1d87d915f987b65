/*
 * Encodes pixels and samples in memory through FFmpeg and returns the finished file as a string of
 * bytes. Each public function opens an Encoder, feeds it frames and then a null frame, and a
 * PacketSink receives the packets that come out. For stills and sound the sink appends them to the
 * result; for video it passes them to an MP4 muxer that writes into a memory buffer. FFmpeg's
 * error codes become exceptions in check.
 */
#include "bake/Encoding.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <stdexcept>

#include "bake/Owned.h"

namespace bake {
namespace {

using Frame = Owned<AVFrame, av_frame_free>;
using PacketSink = std::function<void(AVPacket&)>;

// A quantizer of 2 in the lambda units in which FFmpeg takes quality; lower means finer.
constexpr int kLossyQuality = 2 * FF_QP2LAMBDA;
constexpr int kQuickCompression = 3;
constexpr int kSoundBitRate = 80'000;

// FFmpeg marks failure with a negative result. Positive ones, such as the row count of sws_scale,
// pass.
void check(int result) {
  if (result >= 0) return;
  char message[AV_ERROR_MAX_STRING_SIZE];
  throw std::runtime_error(av_make_error_string(message, sizeof message, result));
}

class Encoder {
 public:
  Encoder(AVCodecID id, const std::function<void(AVCodecContext&)>& configure) {
    av_log_set_level(AV_LOG_ERROR);
    const AVCodec* codec = avcodec_find_encoder(id);
    if (!codec) throw std::runtime_error(std::string("no encoder for ") + avcodec_get_name(id));
    m_context.reset(avcodec_alloc_context3(codec));
    m_context->time_base = {1, 1};
    m_context->flags |= AV_CODEC_FLAG_BITEXACT;
    // The settings must be in place before the codec opens, so configure runs here and may replace
    // the defaults above.
    configure(*m_context);
    check(avcodec_open2(m_context.get(), codec, nullptr));
  }

  const AVCodecContext& context() const { return *m_context; }

  // A null frame ends the stream.
  void encode(const AVFrame* frame, const PacketSink& sink) {
    check(avcodec_send_frame(m_context.get(), frame));
    // One frame may yield no packet or several, as an encoder can hold frames back. The packet is
    // reused for each turn, so a sink must be done with the data when it returns.
    const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    while (avcodec_receive_packet(m_context.get(), packet.get()) == 0) sink(*packet);
  }

 private:
  Owned<AVCodecContext, avcodec_free_context> m_context;
};

// The sink keeps a reference, so the string must outlive it.
PacketSink appendTo(std::string& bytes) {
  return [&bytes](AVPacket& packet) { bytes.append(packet.data, packet.data + packet.size); };
}

Frame toFrame(const Bitmap& bitmap, AVPixelFormat format) {
  Frame frame(av_frame_alloc());
  frame->width = bitmap.width;
  frame->height = bitmap.height;
  frame->format = format;
  frame->quality = kLossyQuality;
  // The size of the buffer follows from the width, height and format, which must be set by now.
  check(av_frame_get_buffer(frame.get(), 0));
  const Owned<SwsContext, sws_freeContext> converter(
      sws_getContext(bitmap.width, bitmap.height, AV_PIX_FMT_RGB32, bitmap.width, bitmap.height,
                     format, SWS_BILINEAR | SWS_ACCURATE_RND, nullptr, nullptr, nullptr));
  // RGB32 is one native 32-bit word per pixel with alpha on top, just as Bitmap stores it, and its
  // rows have no padding.
  const uint8_t* planes[4] = {reinterpret_cast<const uint8_t*>(bitmap.pixels.data())};
  const int strides[4] = {bitmap.width * static_cast<int>(sizeof(uint32_t))};
  check(
      sws_scale(converter.get(), planes, strides, 0, bitmap.height, frame->data, frame->linesize));
  return frame;
}

void configureFor(const AVFrame& frame, AVCodecContext& context) {
  context.width = frame.width;
  context.height = frame.height;
  context.pix_fmt = static_cast<AVPixelFormat>(frame.format);
  context.flags |= AV_CODEC_FLAG_QSCALE;
  context.global_quality = kLossyQuality;
  context.compression_level = kQuickCompression;
}

std::string encodeStill(AVCodecID codec, const Frame& frame) {
  Encoder encoder(codec, [&](AVCodecContext& context) { configureFor(*frame, context); });
  std::string bytes;
  encoder.encode(frame.get(), appendTo(bytes));
  encoder.encode(nullptr, appendTo(bytes));
  return bytes;
}

// Undoes the premultiplication, rounding to nearest. For 0x80400000 alpha is 128 and red 64, so
// red becomes (64 * 255 + 64) / 128 = 128 and the result is 0x80800000. Alpha 0 would divide by
// zero and alpha 255 changes nothing, so both return early. The cap keeps a channel larger than
// its alpha from spilling into the next one.
uint32_t straightAlpha(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 0xFF) return pixel;
  uint32_t straight = alpha << 24;
  for (const int shift : {0, 8, 16}) {
    straight |= std::min(0xFFU, ((pixel >> shift & 0xFF) * 0xFF + alpha / 2) / alpha) << shift;
  }
  return straight;
}

std::string closeBuffer(AVIOContext* buffer) {
  uint8_t* data = nullptr;
  const int size = avio_close_dyn_buf(buffer, &data);
  // The buffer now belongs to the caller. It is freed after the returned string has copied it.
  const Owned<uint8_t, av_free> owned(data);
  return {data, data + size};
}

}  // namespace

std::string encodePng(const Bitmap& bitmap) {
  // PNG stores straight alpha, so the conversion works on a copy of the premultiplied pixels.
  Bitmap straight = bitmap;
  std::ranges::transform(straight.pixels, straight.pixels.begin(), straightAlpha);
  return encodeStill(AV_CODEC_ID_PNG, toFrame(straight, AV_PIX_FMT_RGBA));
}

std::string encodeJpeg(const Bitmap& bitmap) {
  // JPEG has no alpha. As the colours are premultiplied, transparent parts look as if they lay on
  // black.
  return encodeStill(AV_CODEC_ID_MJPEG, toFrame(bitmap, AV_PIX_FMT_YUVJ444P));
}

std::string encodeMp3(std::span<const float> samples, int sampleRate) {
  Encoder encoder(AV_CODEC_ID_MP3, [&](AVCodecContext& context) {
    context.sample_rate = sampleRate;
    context.sample_fmt = AV_SAMPLE_FMT_FLTP;
    context.bit_rate = kSoundBitRate;
    av_channel_layout_default(&context.ch_layout, 1);
  });
  std::string bytes;
  while (!samples.empty()) {
    // The codec sets its frame size when it opens, and the last block may be shorter: with a size
    // of 1152, 2500 samples go in as 1152, 1152 and 196.
    const auto block =
        samples.first(std::min<size_t>(samples.size(), encoder.context().frame_size));
    samples = samples.subspan(block.size());
    const Frame frame(av_frame_alloc());
    frame->nb_samples = static_cast<int>(block.size());
    frame->format = AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&frame->ch_layout, 1);
    check(av_frame_get_buffer(frame.get(), 0));
    std::ranges::copy(block, reinterpret_cast<float*>(frame->data[0]));
    encoder.encode(frame.get(), appendTo(bytes));
  }
  encoder.encode(nullptr, appendTo(bytes));
  return bytes;
}

std::string encodeMp4(int pictureCount, int picturesPerSecond,
                      const std::function<Bitmap(int)>& pictureAt) {
  const AVRational tick{1, picturesPerSecond};
  Encoder encoder(AV_CODEC_ID_MPEG4, [&](AVCodecContext& context) {
    // The first picture is drawn once here for its size and again in the loop, so pictureAt must
    // accept 0 and give pictures of one size.
    configureFor(*toFrame(pictureAt(0), AV_PIX_FMT_YUV420P), context);
    context.time_base = tick;
    // MP4 keeps the codec's setup data in its header. The flag makes the encoder put that data in
    // its context, from which the stream's parameters are copied once it is open.
    context.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  });
  const Owned<AVFormatContext, avformat_free_context> file(avformat_alloc_context());
  file->oformat = av_guess_format("mp4", nullptr, nullptr);
  file->flags |= AVFMT_FLAG_BITEXACT;
  AVStream* stream = avformat_new_stream(file.get(), nullptr);
  stream->time_base = tick;
  check(avcodec_parameters_from_context(stream->codecpar, &encoder.context()));
  check(avio_open_dyn_buf(&file->pb));
  // The buffer can seek, which the format needs, but does not say so.
  file->pb->seekable = AVIO_SEEKABLE_NORMAL;
  check(avformat_write_header(file.get(), nullptr));

  const PacketSink write = [&](AVPacket& packet) {
    packet.duration = 1;
    // Writing the header may change the stream's time base, so it is read here, per packet. If it
    // became 1/12800 at 25 pictures a second, picture 3 would start at 3 * 512 = 1536.
    av_packet_rescale_ts(&packet, tick, stream->time_base);
    check(av_write_frame(file.get(), &packet));
  };
  for (int index = 0; index < pictureCount; ++index) {
    const Frame frame = toFrame(pictureAt(index), AV_PIX_FMT_YUV420P);
    frame->pts = index;
    encoder.encode(frame.get(), write);
  }
  // Packets that the encoder still holds must reach the file before the trailer, which completes
  // the index.
  encoder.encode(nullptr, write);
  check(av_write_trailer(file.get()));
  return closeBuffer(file->pb);
}

}  // namespace bake
