// Build settings of the storefront page designer (set them in front/.env.local or the environment
// of the build).

interface ImportMetaEnv {
  /** Address where the storefront client runs; template previews open it. Default http://localhost:3000. */
  readonly VITE_MALL_STOREFRONT_URL?: string
  /**
   * Address of a folder holding the default pictures of new widgets (notice.png, carousel-1.png,
   * carousel-2.png, tabbar/home.png, tabbar/home-active.png, tabbar/category.png, …). Without it the
   * defaults are small drawings carried in the document itself, which every client can show.
   */
  readonly VITE_MALL_DIY_PICTURE_BASE?: string
}
