// The picture, as strong as SpriteOpacity: the ghost of a base that is being placed.
uniform float SpriteOpacity;

void main() {
    fragColor = texture(u_texture, v_texCoord) * v_color * SpriteOpacity;
}
