<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="stage_tiles_3" tilewidth="80" tileheight="80" tilecount="50" columns="10">
 <image source="stage_tiles_3.png" width="800" height="400"/>
</tileset>
