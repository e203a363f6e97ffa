// Scales each channel: 1 changes nothing, 0.6 darkens, 5 is nearly white.
uniform float u_redAdj, u_greenAdj, u_blueAdj, u_alphaAdj;

void main() {
    vec4 texel = texture(u_texture, v_texCoord);
    vec3 scaled = min(texel.rgb * vec3(u_redAdj, u_greenAdj, u_blueAdj), texel.a);
    fragColor = vec4(scaled, texel.a) * v_color * clamp(u_alphaAdj, 0.0, 1.0);
}
