/*
 * Holds two scenes as XML text, one for the canvas and one for the world, which tests build to
 * look at pixels or to click a button. Tests sample fixed points and exact colours and look up the
 * button by its name, so moving, recolouring or renaming a node here can break them. Inside an
 * attribute, XML needs the opening bracket of a text tag escaped, while the closing one may stand
 * as it is.
 */
#pragma once

namespace lanternfall {

// A little of everything that the engine can draw.
constexpr const char* FixtureCanvas = R"(
<Node anchor="fill">
  <Image name="Sheet" sprite="Paper" size="1000 420" pos="0 720">
    <Text name="Story" anchor="fill" inset="60" align="top-left" color="#2a2018"
          text="为了方便整理思路，这时我们就要&lt;color=#c1403d>标记这个雷&lt;/color>。&lt;b>粗体&lt;/b>、&lt;size=64>大字&lt;/size>和“引号”都不会把标点留在行首！\n&lt;wave>快点试试吧！&lt;/wave> Mines: 12/48"/>
  </Image>
  <Image sprite="Slate" size="480 400" pos="-260 280">
    <ScrollView name="List" size="400 300">
      <ColumnLayout anchor="fill-top" fitContent="true" spacing="20">
        <Image size="380 100" color="#ead9b0"><Text text="遗物" color="#2a2018"/></Image>
        <Image size="380 100" color="#c9b184"><Text text="道具" color="#2a2018"/></Image>
        <Image name="Cut" size="380 200" color="#008000"><Text text="诅咒" pos="0 44" fontSize="60"/></Image>
      </ColumnLayout>
    </ScrollView>
  </Image>
  <Image sprite="Coin" size="48" pos="60 420"/>
  <Image sprite="Heart" size="200 96" pos="180 420" keepAspect="true"/>
  <Image sprite="Mine" size="140" pos="380 420" rotation="20"/>
  <Image name="Dial" size="160" pos="120 240" color="#808080" fill="radial" fillAmount="0.3"/>
  <Image name="Bar" sprite="SliderFill" size="280 44" pos="370 280" fill="right" fillAmount="0.6"/>
  <Text text="萤辉 78" fontSize="64" pos="370 170" color="#800000" outline="5" outlineColor="#ead9b0"/>
  <LineRenderer from="-480 20" to="480 50" width="12" dash="12" gap="16" sprite="Circle" color="#ead9b0"/>
  <Button name="Go" sprite="ButtonLantern" size="560 150" pos="0 -820">
    <Text text="开始游戏" fontSize="56" color="#2a2018"/>
  </Button>
  <ParticleSystem name="Sparks" sprite="ParticleSpark" additive="true" pos="300 -560" burst="60" lifetime="1 2"
                  startSpeed="100 700" drag="3" startSize="30 70" startColor="#FFB84D #FFF" spin="-90 90"/>
  <Image name="Lamp" size="100" pos="-300 -560" color="#6AF2E2"/>
  <Image name="Card" size="100" pos="-80 -560" color="#ead9b0"/>
</Node>)";

// Positions here are in world units, with the whole group lowered by 1.2. Above comes before Below
// in the tree but has the higher order, so at (-2, -1.2) its blue must cover the red. The grid
// pictures are one unit wide and one unit apart, so their edges meet, and the numbers have order 2
// to stay over the middle one, which has order 1.
constexpr const char* FixtureWorld = R"(
<Node pos="0 -1.2">
  <Text text="3" fontSize="0.6" order="2" color="#c1403d" outline="0.04" outlineColor="#fff"/>
  <Text text="12" fontSize="0.26" order="2" pos="1 0" color="#ead9b0"/>
  <Image sprite="TotalGrid_2" size="1" order="1"/>
  <Image sprite="TotalGrid_3" size="1" pos="1 0"/>
  <Image sprite="TotalGrid_4" size="1" pos="-1 0"/>
  <Image name="Above" size="0.5" pos="-2 0" order="1" color="#000080"/>
  <Image name="Below" size="0.8" pos="-2 0" color="#800000"/>
  <LineRenderer from="1.7 -1.6" to="2.6 -0.7" width="0.04" dash="0.16" gap="0.1"/>
</Node>)";

}  // namespace lanternfall
