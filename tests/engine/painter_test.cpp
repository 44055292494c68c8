/*
 * Paints small scenes through a ScenePainter and checks both the vertices it returns and the
 * pictures it uploads to the atlas. Fake backends stand in for real pictures and pages: one counts
 * uploads and remembers the last picture written to each page, the other keeps the first page's
 * pixels. Tests change the scene, call Paint and compare the counts, so an upload too many shows
 * up as much as one too few. Brisk painting may put work off to later frames, while Complete
 * serves as the measure of all that is needed.
 */
#include <thread>

#include "engine/render/scene_painter.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace lanternfall {
namespace {

// Every sprite is as large as the test says, and carries its index in its first pixel.
class FakeAtlasBackend final : public AtlasBackend {
 public:
  Bitmap Decode(const Sprite& sprite) override {
    if (Side == 0) throw std::runtime_error("damaged picture");
    Bitmap picture(Side, Side);
    // One byte holds the index, so pictures can be told apart only below 256.
    picture.At(0, 0)[0] = static_cast<uint8_t>(sprite.Index);
    return picture;
  }

  void Write(int page, int level, int, int, const Bitmap& pixels) override {
    // Smaller levels of the same picture are skipped, so one picture counts as one upload.
    if (level > 0) return;
    ++Uploads;
    LastOnPage[page] = pixels.At(0, 0)[0];
  }

  int Side = 16;
  int Uploads = 0;
  int LastOnPage[Atlas::PageCount] = {};
};

class PainterTest : public EngineTest {
 protected:
  FakeAtlasBackend _backend;
  // Declared after the backend that it is given, so it is also destroyed before it.
  ScenePainter _painter{_backend};
};

TEST_F(PainterTest, NothingIsLoadedOrDrawnForWhatCannotBeSeen) {
  Build(R"(<Node>
             <Image sprite="Coin" pos="900 0"/>
             <Text text="雷" pos="0 1200"/>
             <Image sprite="Coin" active="false"/>
             <Image sprite="Coin" color="#ffffff00"/>
             <CanvasGroup alpha="0"><Text text="雷"/></CanvasGroup>
             <Image size="100" clip="true"><Image sprite="Coin" pos="200 0"/></Image>
           </Node>)");
  EXPECT_TRUE(_painter.Paint().Vertices().empty());
  // Even the blank is not uploaded. The canvas ends 540 to the side and 960 up, so 900 and 1200
  // lie beyond it, and the clip ends at 50, well short of the child at 200.
  EXPECT_EQ(_backend.Uploads, 0);
}

TEST_F(PainterTest, ATurnedImageIsCutAtItsClip) {
  Build(R"(<Image size="100" clip="true"><Image size="100" rotation="45" color="#fff"/></Image>)");
  const DrawList& list = _painter.Paint();

  // The turned square's corners reach about 71 from the centre and the clip ends at 50. Cutting
  // off four corners leaves eight vertices, each on the clip's edge.
  EXPECT_EQ(list.Vertices().size(), 8u);
  for (const Vertex& vertex : list.Vertices()) {
    const Vector2 offset = vertex.Position - Vector2(540, 960);
    EXPECT_NEAR(std::max(std::abs(offset.x), std::abs(offset.y)), 50, 0.01f);
  }
}

TEST_F(PainterTest, ScalingATextRasterisesItOnlyAFewTimes) {
  for (auto [root, size] : {std::pair(&Scene::Canvas(), "40"), std::pair(&Scene::World(), "0.26")}) {
    Node& text = Build(fmt::format(R"(<Text text="雷" fontSize="{}"/>)", size), *root);
    // Counts each round by itself, and the text of the round before is switched off so that it
    // adds nothing.
    _backend.Uploads = 0;
    for (float scale = 0; scale < 2; scale += 0.01f) {
      text.SetScale(scale);
      _painter.Paint();
    }
    // About 200 scales are painted. At least two uploads show that the text is drawn afresh as it
    // grows, and at most seven that most scales reuse a picture.
    EXPECT_THAT(_backend.Uploads, testing::AllOf(testing::Ge(2), testing::Le(7)));
    text.SetActive(false);
  }
}

TEST_F(PainterTest, AFullAtlasNeverShowsTheWrongPicture) {
  _backend.Side = Atlas::PageSize / 2;  // One to a page, with its margin.
  const std::vector<Sprite>& sprites = _resources.Sprites();
  Node& pair = Build(R"(<Node><Image size="9"/><Image size="9"/></Node>)");
  pair.Child(0).GetComponent<Image>()->SetSprite(&sprites[1]);

  // The second image goes through PageCount + 1 sprites while the first stays on sprite 1, so
  // pages have to be reused.
  for (int index = 2; index < 3 + Atlas::PageCount; ++index) {
    pair.Child(1).GetComponent<Image>()->SetSprite(&sprites[index]);
    const std::vector<Vertex>& vertices = _painter.Paint().Vertices();
    // The first vertex belongs to the first image and the last to the second. If a page had been
    // overwritten while still in use, it would hold another index.
    EXPECT_EQ(_backend.LastOnPage[static_cast<int>(vertices.front().Page)], 1);
    EXPECT_EQ(_backend.LastOnPage[static_cast<int>(vertices.back().Page)], index);
  }
}

TEST_F(PainterTest, AFullAtlasKeepsWhatIsOnShow) {
  _backend.Side = Atlas::PageSize / 2;
  const std::vector<Sprite>& sprites = _resources.Sprites();
  Node& pair = Build(R"(<Node><Image size="9"/><Image size="9"/></Node>)");
  // The lasting picture is in the second child, so a newcomer needs its page before this one has
  // been drawn in the same frame.
  pair.Child(1).GetComponent<Image>()->SetSprite(&sprites[0]);

  constexpr int Visitors = Atlas::PageCount + 2;
  for (int index = 1; index <= Visitors; ++index) {
    pair.Child(0).GetComponent<Image>()->SetSprite(&sprites[index]);
    _painter.Paint();
  }
  // One upload for the lasting picture and one for each visitor. Had the lasting one been pushed
  // out, it would have been uploaded again and the count would be higher.
  EXPECT_EQ(_backend.Uploads, 1 + Visitors);
}

TEST_F(PainterTest, ABriskFrameLeavesALargePictureForLater) {
  Build(R"(<Node><Image sprite="Coin"/><Image sprite="Paper"/></Node>)");
  // Paper is the last child, so the last vertex is one of its corners. Each call paints a frame,
  // and a changed position in the atlas means that the real picture has replaced the blank.
  const auto paperCorner = [&](Loading loading) { return _painter.Paint(loading).Vertices().back().Uv; };
  const Vector2 blank = paperCorner(Loading::Brisk);
  EXPECT_EQ(_backend.Uploads, 2);  // The coin and the blank.

  // The limit lets the test fail after some seconds instead of hanging when the picture does not
  // arrive.
  for (int frame = 0; frame < 5000 && paperCorner(Loading::Brisk) == blank; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(_backend.Uploads, 3);
  EXPECT_NE(paperCorner(Loading::Brisk), blank);
}

TEST_F(PainterTest, APainterCanGoWhileLargePicturesAreStillLoading) {
  Node& images = Build("<Node/>");
  for (const Sprite& sprite : _resources.Sprites()) {
    if (sprite.Size.x * sprite.Size.y > 512 * 512)
      Build(R"(<Image size="9"/>)", images).GetComponent<Image>()->SetSprite(&sprite);
  }
  // With too few large sprites the test would show nothing, so it stops here.
  ASSERT_GT(images.ChildCount(), 3);
  // The painter is a temporary and is destroyed at the end of this statement, while the backend
  // lives on.
  ScenePainter(_backend).Paint(Loading::Brisk);
  EXPECT_EQ(_backend.Uploads, 1) << "the blank alone";
}

// Widened glyphs are slow to draw, and these are far more than one frame has time for.
TEST_F(PainterTest, ABriskFrameLeavesTheGlyphsThatItHasNoTimeForToTheNext) {
  Build(R"(<Text text="天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏闰余成岁律吕调阳云腾致雨露结为霜金生丽水玉出昆冈"
                 fontSize="60" outline="3" bold="true" size="1000"/>)");
  FakeAtlasBackend allAtOnce;
  ScenePainter(allAtOnce).Paint(Loading::Complete);

  _painter.Paint(Loading::Brisk);
  const int firstFrame = _backend.Uploads;
  // Goes on until a frame adds nothing. This relies on each brisk frame uploading at least one
  // glyph while some are missing, or it would stop short of the full count.
  for (int before = 0; before != _backend.Uploads;) {
    before = _backend.Uploads;
    _painter.Paint(Loading::Brisk);
  }
  EXPECT_GT(firstFrame, 0);
  EXPECT_LT(firstFrame, allAtOnce.Uploads);
  EXPECT_EQ(_backend.Uploads, allAtOnce.Uploads) << "every glyph comes in the end";
}

// Keeps the first page's pixels, which start as leftovers of pictures long gone.
class PageBackend final : public AtlasBackend {
 public:
  PageBackend() {
    // Opaque everywhere, so a pixel that the painter leaves unwritten around a glyph is noticed.
    for (Pixel& pixel : Page.Pixels) pixel.fill(255);
  }

  Bitmap Decode(const Sprite& /*sprite*/) override { return Bitmap(16, 16); }

  void Write(int page, int level, int x, int y, const Bitmap& pixels) override {
    if (page != 0 || level != 0) return;
    for (int row = 0; row < pixels.Height; ++row) {
      std::copy_n(&pixels.At(0, row), pixels.Width, &Page.At(x, y + row));
    }
  }

  Bitmap Page{Atlas::PageSize, Atlas::PageSize};
};

// A glyph's quad can lie between pixels, and then its edges take in the pixels around its picture.
TEST_F(PainterTest, AGlyphTakesInNothingFromAroundItsPicture) {
  Build(R"(<Text text="的小子" fontSize="48" size="400"/>)");
  PageBackend backend;
  ScenePainter painter(backend);
  const std::vector<Vertex>& vertices = painter.Paint(Loading::Complete).Vertices();
  ASSERT_EQ(vertices.size(), 12u);

  for (size_t quad = 0; quad < vertices.size(); quad += 4) {
    // Starts at the far ends, so the first corner replaces both values.
    Vector2 low(Atlas::PageSize);
    Vector2 high(0);
    for (size_t corner = quad; corner < quad + 4; ++corner) {
      const Vector2 pixel = vertices[corner].Uv * float{Atlas::PageSize};
      low = {std::min(low.x, pixel.x), std::min(low.y, pixel.y)};
      high = {std::max(high.x, pixel.x), std::max(high.y, pixel.y)};
    }
    // A quad from 10 to 20 covers pixels 10 to 19, so the ring around it is 9 and 20. That is why
    // one is taken off the low sides only.
    const int left = RoundToInt(low.x) - 1;
    const int top = RoundToInt(low.y) - 1;
    const int right = RoundToInt(high.x);
    const int bottom = RoundToInt(high.y);
    for (int x = left; x <= right; ++x) {
      for (int y = top; y <= bottom; ++y) {
        const bool isOnPage = std::min(x, y) >= 0;  // Off the page, filtering repeats the edge.
        // Only the ring is checked, since pixels further in belong to the glyph.
        const bool isAround = isOnPage && (x == left || x == right || y == top || y == bottom);
        if (isAround) {
          EXPECT_EQ(backend.Page.At(x, y)[3], 0) << x << "," << y;
        }
      }
    }
  }
}

TEST_F(PainterTest, ADamagedPictureIsReportedOnce) {
  _backend.Side = 0;
  Build(R"(<Image sprite="Coin"/>)");
  _painter.Paint();
  _painter.Paint();
  // The second paint meets the same damaged picture and must not log it again.
  EXPECT_EQ(_log.TakeErrors("damaged picture"), 1);
}

}  // namespace
}  // namespace lanternfall
