// Sample entries the look-alike pages show (an account, a site); none of them is real.
export const SAMPLE_ACCOUNT = 'demo@example.com'
export const SAMPLE_SITE = 'www.example.edu.cn'
