// Plays draw lists with OpenGL ES 3, in the context that is current. Everything is drawn into textures, top row first.
#pragma once

#include "engine/graphics/draw_list.h"

class GlProgram;

class Device {
 public:
  // Throws std::runtime_error when the shaders are refused.
  Device();
  ~Device();

  // Multisampling starts off on a software rasteriser, which cannot afford it at a playable rate.
  bool multisampled;

  // Between these two come the views of one picture. Without a colour, a view is drawn over what is there.
  void BeginPicture(Texture& target);
  void Draw(const DrawList& list, std::optional<Color> background);
  // Tessellates together, on the workers, the meshes that these lists draw at a scale not drawn before, as a window
  // that first shows its models would otherwise have them tessellated one by one on the main thread.
  static void MakeDetails(const std::vector<const DrawList*>& lists);
  // The same for meshes that are yet to be drawn, at each of those details that they lack, while the game rests: a
  // figure that a window or a lesson is about to show, whose first frame then only draws it. Nothing without a device.
  static void MakeDetailsAhead(const std::vector<Ref<Mesh>>& meshes, std::span<const int> details);
  // The same for the models that a rehearsal noted, at each detail that a frame draws them at from the least to the
  // most of their size now that they are drawn at, and where they rest, as a window that grows in draws them: up to
  // `most` of the details that they lack, and how many.
  static int MakeDetailsAhead(std::span<const DrawRehearsal::Model> models, float leastStretch, float mostStretch,
                              int most);
  // Meshes are tessellated for scales of 2^kLeastDetail to 2^kMostDetail pixels a unit, at the nearest doubling.
  static constexpr int kLeastDetail = 5, kMostDetail = 9;
  // The details tessellated since it was last asked, in frames or ahead of them.
  static int TakeDetailsMade() { return std::exchange(detailsMade_, 0); }
  // The textures given their storage, and the pixels handed to textures, since it was last asked: a software
  // rasteriser clears a new texture's storage and copies each pixel on the thread that hands it over.
  static int TakeTexturesStored() { return std::exchange(texturesStored_, 0); }
  static int64_t TakePixelsUploaded() { return std::exchange(pixelsUploaded_, 0); }
  // Hands the device what the textures that these lists draw with were given since they were last drawn, before any
  // of the frame is drawn: a software rasteriser finishes all that the frame has drawn so far before it lets a texture
  // that any of it uses change, and the main thread waits for it.
  static void UploadPending(const std::vector<const DrawList*>& lists);
  // The uploads left until a draw call of the frame needed them, since it was last asked: none, where UploadPending
  // ran over what the frame draws.
  static int TakeUploadsAmidDrawing() { return std::exchange(uploadsAmidDrawing_, 0); }
  void EndPicture(Texture& target);
  // Copies what was drawn into a held picture to a texture of its own, from which the draws that show it sample. A
  // software rasteriser counts a texture that it drew into as still being drawn into until the work that drew it is
  // taken up again, which may not come for the rest of the game, and makes each frame that shows it finish all that it
  // has drawn so far and wait for its threads: in the lobby at 2436 x 1125, 0.2 to 0.4 ms of the main thread a frame.
  // Copied after all the held pictures of a frame are drawn, they wait once.
  void KeepShown(Texture& picture);

  Bitmap Read(Texture& picture);
  void CopyToWindow(Texture& picture);
  // Waits until all is drawn; for measurements.
  static void Finish();
  // Whether a device is up, so that a texture can be given its storage outside drawing.
  static bool Exists() { return live_ > 0; }
  // Gives a texture its storage now, rather than in the frame that first draws it: on a software rasteriser a page
  // of the sprite atlas takes longer to clear than a whole frame may.
  static void Prepare(Texture& texture) { Upload(texture); }
  // The draw calls made since it was last asked.
  int TakeDrawCallCount() { return std::exchange(drawCalls_, 0); }
  // The draw calls since it was last asked that were the first of this device to draw with their state: a software
  // rasteriser compiles a shader of its own for each, on the thread that draws, at 0.2 to 5 ms each with its cache of
  // them on disk and 4 to 40 without. The state is what it keys those shaders on: the program, blending, the writes
  // of colour, depth and stencil, the depth and stencil tests and the stencil's masks, the sampled texture's format
  // and whether each of its sides is a power of two, and the target's formats and samples.
  int TakeStatesFirstMet() { return std::exchange(statesFirstMet_, 0); }
  // From now on each state that the device did not meet as it was made counts as first met again.
  void ForgetStatesMet();

 private:
  struct Pipeline;
  struct TextureResource;
  struct Detail;
  struct MeshResource;
  struct Framing;
  struct Playback;
  struct DrawState;
  struct StatesMet;

  // The meshes to tessellate, each at a detail that it lacks, once.
  struct Wanted {
    std::vector<std::pair<Mesh*, int>> pairs;
    void Add(Mesh& mesh, int detail);
  };

  static TextureResource& Upload(Texture& texture);
  static void Make(const std::vector<std::pair<Mesh*, int>>& wanted);
  static void BindToSample(Texture& texture);
  static Detail& DetailFor(const DrawList::Command& command, const DrawView& view);
  void DrawWorldSolids(const DrawList& list);
  void UseMeshProgram(const DrawList::Command& command, const DrawView& view);
  void Run(const DrawList::Command& command, const DrawView& view);
  void DrawTriangles(const DrawList::Command& command, const DrawView& view);
  void DrawShapes(const DrawList::Command& command, const DrawView& view);
  DrawState StateOf(const DrawList::State& drawn, const GlProgram& program, bool blends, bool writesDepth) const;
  void Meet(const DrawState& state);
  void MeetTheGamesStates();
  const Framing* FramingFor(Detail& detail, const Mat4& modelViewProjection, bool frontTurnsLeft);

  std::unique_ptr<Pipeline> pipeline_;
  std::unique_ptr<Playback> playback_;
  std::unique_ptr<StatesMet> statesMet_;
  int statesFirstMet_ = 0;
  int drawCalls_ = 0;
  int64_t framedFrame_ = -1, framesDrawn_ = 0;
  size_t framingBudget_ = 0;
  bool copiesImages_;
  static inline int live_ = 0, uploadsAmidDrawing_ = 0, detailsMade_ = 0, texturesStored_ = 0;
  static inline int64_t pixelsUploaded_ = 0;
};
